/*
 * Walks the exchange centre by taps, from a paid exchange through an order that needs an address
 * to a refusal for too few tickets. The one test runs on a single account whose purse changes as
 * it goes, so its steps depend on their order: the lottery tickets spent first are what the last
 * step lacks. The fixture's helpers open the centre, replace the quantity, close the web page and
 * read the purse on the server's side, while the props model gives the app's side.
 */
#include "standin/web/features/exchange.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/hall/links/web_view_panel.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::ExchangeReplies;

class ExchangeJourney : public JourneyTest {
 protected:
  ExchangeJourney() {
    // 40 lottery tickets pay for the first exchange of 30 and leave 10.
    web.setNewAccount({.beans = 100'000, .props = {{kPropExchangeTicket, 60}, {kPropLotteryTicket, 40}}});
  }

  std::shared_ptr<LMVExchangeNewPanel> openCentre() {
    player.tap("icon/icon_more.png");
    player.wait(0.5f);
    player.tap("icon/icon_exchange.png");
    const auto panel = player.waitFor<LMVExchangeNewPanel>();
    player.wait(1);
    return panel;
  }
  // Types the quantity over the one that the box offers.
  void typeQuantity(std::string_view quantity) {
    const auto box = player.waitFor<LMVTipExchangeDefineDialog>()->getEditBox(LMVTipExchangeDefineDialog::kQuantityTag);
    ASSERT_NE(box, nullptr);
    // The tap gives the box the focus, which the loop needs for its backspaces; it runs until the
    // offered quantity is gone.
    player.tap(box);
    while (!box->text().empty()) stage().input().focus()->pressKey(EditKey::kBackspace);
    player.type(quantity);
  }
  void closeWebPage() {
    player.waitFor<LMVWebViewPanel>();
    player.wait(1);
    player.tap("返 回");
    player.expect([this] { return player.find<LMVWebViewPanel>() == nullptr; }, "the web page to close");
  }
  std::int64_t purse(int propId) {
    std::int64_t count = 0;
    // at() throws for a missing account, while a prop that the account lacks reads as 0.
    web.edit([&](standin::WebService& service) { count = service.accounts.at(kMyUserId).props[propId]; });
    return count;
  }
};

TEST_F(ExchangeJourney, GoodsAreHadByTapsAndTheirOrdersFollowedInTheRecords) {
  startAndLogIn();
  const auto panel = openCentre();
  EXPECT_EQ(panel->currentTab(), static_cast<int>(EXCHANGE_TYPE::kLottery));
  ASSERT_EQ(web.requests("/exchange/cfg").size(), 1);
  EXPECT_EQ(web.requests("/exchange/cfg")[0].value("type"), "2");

  // Three exchange tickets for thirty lottery tickets.
  const std::size_t gameInfos = web.requests("/gameinfo").size(), packages = web.requests("/package").size();
  player.tap("兑换券");
  typeQuantity("3");
  player.tap("立即兑换");
  player.waitFor<LMVGetAwardsAction>();
  player.wait(1);
  ASSERT_EQ(web.requests("/exchange/exchange/v2").size(), 1);
  EXPECT_EQ(web.requests("/exchange/exchange/v2")[0].value("num"), "3");
  // A successful exchange fetches the goods, the player's info and the package once more each.
  EXPECT_EQ(web.requests("/exchange/cfg").size(), 2);
  EXPECT_EQ(web.requests("/gameinfo").size(), gameInfos + 1);
  EXPECT_EQ(web.requests("/package").size(), packages + 1);
  // 60 + 3 on the server; the next line reads 40 - 30 from the app's own model, which shows that
  // the new package arrived there.
  EXPECT_EQ(purse(kPropExchangeTicket), 63);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropLotteryTicket), 10);
  player.expect([this] { return player.find<LMVGetAwardsAction>() == nullptr; }, "the pop-up to go", 10);

  // An order of goods that need an address ends on its page.
  player.tap("兑换券兑换");
  player.expect([&] { return panel->currentTab() == 0; }, "the exchange-ticket goods");
  player.tap("抱枕");
  player.waitFor("兑换后请在页面中填写收货地址，我们将在7个工作日内发货。");
  player.tap("立即兑换");
  player.waitFor<LMVTipExchangeSucessDialog>();
  EXPECT_TRUE(player.sees("点击下一步填写兑换信息"));
  player.tap("下一步");
  closeWebPage();

  // The records lead to the same page again, and back in the records they are fetched anew.
  player.tap("兑换记录");
  player.expect([&] { return panel->currentTab() == 3; }, "the records");
  EXPECT_TRUE(player.sees("待完善"));
  player.tap("详情>");
  player.waitFor<LMVTipExchangeDetailDialog>();
  EXPECT_TRUE(player.sees("当前状态：需填写兑换信息"));
  // Counted while the detail is open, so the one more below is due to the visit to the web page.
  const std::size_t listed = web.requests("/exchange/record").size();
  player.tap("填写兑换信息");
  closeWebPage();
  player.wait(1);
  EXPECT_EQ(web.requests("/exchange/record").size(), listed + 1);
  EXPECT_TRUE(player.sees("待完善"));

  // Too few lottery tickets for a power bank.
  player.tap("奖券兑换");
  player.expect([&] { return panel->currentTab() == 2; }, "the lottery goods");
  player.tap("充电宝");
  player.tap("立即兑换");
  player.waitFor<LMVTipTicketLessDialog>();
  EXPECT_TRUE(player.sees("奖券不够了，快去赚取奖券吧！"));
  EXPECT_TRUE(player.sees("您的奖券不足"));
  // The refused order took nothing from the 10 left by the first exchange.
  EXPECT_EQ(purse(kPropLotteryTicket), 10);
  EXPECT_TRUE(web.unknownPaths().empty());
}

}  // namespace
}  // namespace quorvel
