#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "features/account/profile/user_center_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/props/prop_tip_dialog.h"
#include "features/shop/props/user_prop_layer.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/tip_dialog.h"

namespace quorvel {
namespace {

class UserPropsJourney : public JourneyTest {
 protected:
  void openPropsTab() {
    player.tap("head");
    player.waitFor<LMVUserCenterPanel>();
    player.wait(0.5f);
    player.tap("我的道具");
    player.waitFor(config::getPropIcon(kPropScoreEraser));
  }
  std::shared_ptr<LMVUserPropLayer> page() const { return player.find<LMVUserPropLayer>(); }
  // Gives -1 for a prop that is not listed, which differs from 0, a prop listed with none left.
  // The page must be open when this is called.
  int shownCount(int propId) const {
    for (const KKPROPINFO& prop : page()->shownProps()) {
      if (prop.propId == propId) return prop.count;
    }
    return -1;
  }
};

TEST_F(UserPropsJourney, AScoreResetCardBoughtInTheShopIsListedAndUsedFromThePage) {
  startAndLogIn();
  player.tap("button/btn_qvrl_hall_shop.png");
  player.waitFor<LMVShopLayer>();
  player.tap("道 具");
  player.tap("负分清零擦x1");
  player.tap("50Kestu币");
  player.wait(1);
  ASSERT_EQ(web.requests("/shop/props/buy").size(), 1);
  EXPECT_FALSE(player.find<LMVShopDialog>()) << "the purchase closes the buy dialog";
  player.tap("button/btn_back.png");
  waitForScene(SCENE::kHall);

  openPropsTab();
  EXPECT_EQ(shownCount(kPropScoreEraser), 1);
  EXPECT_EQ(shownCount(kPropKiss), 20);
  player.tap(config::getPropIcon(kPropScoreEraser));
  EXPECT_TRUE(player.sees("剩余数量：1个"));
  const std::size_t loads = web.requests("/package").size();
  player.tap("使 用");
  player.waitFor<LMVTipDialog>();
  player.wait(0.5f);
  // The first tap opened the confirming dialog, and this one on the same label inside it sends the
  // reset.
  player.tap("使 用");
  player.wait(1);
  EXPECT_EQ(web.requests("/reset/score").size(), 1);
  EXPECT_GT(web.requests("/package").size(), loads);
  EXPECT_FALSE(player.find<LMVTipDialog>());
  // The used-up card stays listed with 0 and stays selected, so its button turns from use to buy.
  EXPECT_EQ(shownCount(kPropScoreEraser), 0);
  EXPECT_EQ(page()->selectedProp(), kPropScoreEraser);
  EXPECT_TRUE(player.sees("购 买"));
}

TEST_F(UserPropsJourney, UnderTheBetSwitchASilverTicketNotOwnedIsExchangedForBeans) {
  profile::overrideLevel("isBetEnabled", ProfileLevel::kAlways);
  startAndLogIn();
  // The account exists after the login, which at needs, and the count is cleared before the page
  // opens.
  web.edit([](standin::WebService& service) { service.accounts.at(kMyUserId).props[kPropSilverTicket] = 0; });
  // Keeps the payloads, so that the test can read which prop the exchange was asked for.
  const Heard<QuickExchange> exchanged(NTF_GET_QUICK_ECHANGE_INFO);
  openPropsTab();
  player.tap(config::getPropIcon(kPropSilverTicket));
  player.tap("兑 换");
  ASSERT_EQ(exchanged.count(), 1);
  EXPECT_EQ(exchanged.payloads[0].nType, 1);
  EXPECT_EQ(exchanged.payloads[0].nPropId, kPropSilverTicket);
  player.waitFor<LMVTipExchangeDefineDialog>();
  EXPECT_FALSE(web.requests("/exchange/cfg").empty());
}

TEST_F(UserPropsJourney, WithNoLotteryTicketsThePageTellsHowToWinThem) {
  startAndLogIn();
  web.edit([](standin::WebService& service) { service.accounts.at(kMyUserId).props[kPropLotteryTicket] = 0; });
  openPropsTab();
  player.tap(config::getPropIcon(kPropLotteryTicket));
  player.tap("获 取");
  player.waitFor<LMVTipTicketLessDialog>();
  EXPECT_TRUE(player.seesTextWith("奖券不够了"));
}

// Only an activity entry from the server asks for it.
TEST_F(UserPropsJourney, APropTipAskedForOverTheHallTellsWhatTheBrickDoes) {
  startAndLogIn();
  // The cast gives the event a plain int in place of the enumerator.
  dispatchEvent(NTF_SHOP_PROPTIP, static_cast<int>(kPropBrick));
  player.waitFor<LMVPropTipDialog>();
  EXPECT_TRUE(player.sees("减少对方的魅力值-1"));
  player.wait(0.5f);
  player.tap("close");
  EXPECT_FALSE(player.find<LMVPropTipDialog>());
}

}  // namespace
}  // namespace quorvel
