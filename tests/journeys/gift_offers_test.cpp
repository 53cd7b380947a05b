#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "journeys/online_table.h"
#include "model/config_model.h"
#include "model/local_storage_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/features/gifts.h"
#include "standin/web/service.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/relief_dialogs.h"

namespace quorvel {
namespace {

// Marks the money change that carries a serialized FreeCharge in its pb_buffer; the plain balance
// update in goBroke() has reason 0.
constexpr int kMoneyFromRelief = 4;
// The tests wait 2 * kPoll + 1 = 31 for a delivery: two polls and a margin of one.
constexpr float kPoll = 15;

class GiftJourney : public OnlineTableTest {
 protected:
  // What the server says of a player whom the last hand has left with almost nothing: the beans, and the relief.
  void goBroke() {
    // Sets the balance without reporting a change: chg is 0 and the total is 10, given in both the
    // plain and the 64-bit field.
    NTFMoneyChange money;
    money.set_userid(kMyUserId);
    money.set_reason(0);
    money.set_chg(0);
    money.set_total(10);
    money.set_total64(10);
    game.send(money);
    // The total stays at 10 although chg is 2000, so the announced relief is not yet part of the
    // balance. The counts, 0 of 2, travel serialized inside the message.
    NTFMoneyChange relief;
    relief.set_userid(kMyUserId);
    relief.set_reason(kMoneyFromRelief);
    relief.set_chg(2000);
    relief.set_chg64(2000);
    relief.set_total(10);
    FreeCharge charge;
    charge.set_cur(0);
    charge.set_total(2);
    relief.set_pb_buffer(charge.SerializeAsString());
    game.send(relief);
    settle();
  }
  // Loses a hand's beans and goes on from its result.
  void loseAHandAndContinue() {
    // The order matters: the balance drops while the result is on screen, and goBroke() settles
    // before the tap, so the button acts on a player who is already broke.
    playToTheEnd();
    waitForResult();
    goBroke();
    player.tap("继续游戏");
  }
  // The list grows over the whole test and the newest order is last, hence sizes 1 and then 2 in
  // the bankruptcy test.
  std::vector<standin::WebRequest> orders() const { return web.requests("/getorder"); }
};

TEST_F(GiftJourney, ABankruptPlayerIsOfferedTwoPacksThenTheReliefAndBuysOneAtTheNextBankruptcy) {
  sitDown(PLAYTYPE::kQuorvel);
  loseAHandAndContinue();
  const auto gift = player.waitFor<LMVSuperGiftDialog>();
  ASSERT_FALSE(web.requests("/shop/giftsinfo").empty());
  // A bankruptcy asks for type 2; the heavy loss in the next test asks for type 0.
  EXPECT_EQ(web.requests("/shop/giftsinfo").back().value("type"), "2");
  EXPECT_TRUE(player.sees("bg/bg_supergift_item_di1.png"));
  EXPECT_TRUE(player.sees("bg/bg_supergift_item_di2.png"));
  EXPECT_TRUE(player.sees("原价10元"));
  player.back();
  EXPECT_TRUE(player.find<LMVSuperGiftDialog>()) << "it must be answered";
  player.tap("close");
  player.waitFor<LMVCharityDialog>();
  // The relief's button carries one of two labels, and either will do here.
  player.tap(player.sees("立即领取") ? "立即领取" : "普通领取");
  player.waitFor<LMVGetAwardsAction>();
  player.tapAt({40, 40});
  player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the relief's pop-up to go");

  player.tap("准 备");
  waitForDeal();
  loseAHandAndContinue();
  player.waitFor<LMVSuperGiftDialog>();
  player.tap("bg/bg_supergift_item_di1.png");
  player.wait(1);
  // An ASSERT, because back() on an empty vector would be undefined behaviour.
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders().back().value("productid"), "lumvarhd_dou6");
  EXPECT_EQ(orders().back().value("giftsId"), "super-2-6");
  EXPECT_TRUE(player.find<LMVSuperGiftDialog>()) << "open until the purchase arrives";
  player.wait(2 * kPoll + 1);
  EXPECT_FALSE(player.find<LMVSuperGiftDialog>());
  // The relief followed when the first offer was closed; a bought offer must not lead to it.
  EXPECT_FALSE(player.find<LMVCharityDialog>()) << "nothing turned down";
  player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the delivery's pop-up to go");

  tapInMenu("button/btn_txt_out.png");
  // The question whether to leave does not have to appear, so it is answered only if it is there.
  if (player.sees("继续退出")) player.tap("继续退出");
  waitForScene(SCENE::kHall);
  player.tap("button/btn_qvrl_hall_shop.png");
  // The gift id of the earlier order, super-2-6, must not stick to this ordinary purchase.
  player.tap("6万游戏豆");
  player.wait(1);
  ASSERT_EQ(orders().size(), 2);
  EXPECT_EQ(orders().back().value("giftsId"), "") << "a plain order after the gift's";
}

TEST_F(GiftJourney, AHeavyBloodFlowLossPopsTheSuperGiftWhileTheDayAllowsIt) {
  game.changeOptions([](standin::GameOptions& options) { options.heavyLoss = 1; });
  sitDown(PLAYTYPE::kBloodFlow);
  const int allowed = getModel<LMVConfigModel>().getSuperGiftsPopCount(LMVSuperGiftDialog::kLostBeans);
  // Runs one match more than the day allows. With a limit of 1, match 0 brings the dialog and
  // match 1 shows that it stays away.
  for (int match = 0; match <= allowed; ++match) {
    playUntil([this] { return me.mustPlay(); });
    game.scriptWin(kMyUserId, 2, {{.id = 5, .value = 5, .name = "对对胡"}});
    player.waitFor("-50");
    game.scriptHandEnd(kMyUserId);
    waitForResult();
    player.tap("继续游戏");
    player.wait(1);
    // The offer is requested after the last match too, so the limit suppresses the dialog and not
    // the request.
    ASSERT_EQ(web.requests("/shop/giftsinfo").size(), match + 1);
    EXPECT_EQ(web.requests("/shop/giftsinfo").back().value("type"), "0");
    if (match == allowed) break;
    player.waitFor<LMVSuperGiftDialog>();
    EXPECT_TRUE(player.sees("bg/bg_supergift_item_di2.png"));
    player.tap("close");
    player.tap("准 备");
    waitForDeal();
  }
  EXPECT_FALSE(player.find<LMVSuperGiftDialog>()) << "the day's pop-ups are used up";
  // The match without a dialog is not counted: the stored number stops at the limit.
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getTodaySuperGiftPop(LMVSuperGiftDialog::kLostBeans), allowed);
  player.waitFor("准 备");
}

TEST_F(GiftJourney, ABloodFlowBankruptcyOffersTheBeansAndAfterGivingUpTheBuyGift) {
  web.answerWith("/alms/info", R"({"code":0,"cur":2,"total":2,"money":2000,"infinitealms":false})");
  sitDown(PLAYTYPE::kBloodFlow);
  playUntil([this] { return me.mustPlay(); });
  NTFXLAlms bankrupt;
  bankrupt.set_userid(kMyUserId);
  bankrupt.set_type(1);
  game.send(bankrupt);
  player.waitFor<LMVBankRupDialog>();
  player.tap("close");
  // The first offer has to be gone before the second message, so that the next dialog can only
  // come from type 3.
  player.expect([this] { return !player.find<LMVBankRupDialog>(); }, "the offer to close");

  NTFXLAlms givenUp;
  givenUp.set_userid(kMyUserId);
  givenUp.set_type(3);
  game.send(givenUp);
  player.waitFor<LMVBuyGiftDialog>();
  // The countdown starts at five minutes and may have ticked once before the check.
  EXPECT_TRUE(player.sees("05:00") || player.sees("04:59"));
  EXPECT_TRUE(player.sees("60000游戏豆"));
  player.tap("6元 限时购买");
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders().back().value("productid"), "lumvarhd_dou6");
  EXPECT_EQ(orders().back().value("giftsId"), "bloodflow-6");
  EXPECT_TRUE(orders().back().value("location").ends_with("BuyGiftDialog"));
  // Unlike the super gift, this dialog does not wait for the delivery; it is gone a second after
  // the tap.
  EXPECT_FALSE(player.find<LMVBuyGiftDialog>());
}

TEST_F(GiftJourney, TheMonthCardIsBoughtWithCoinsAndThenClaimed) {
  // 500 coins cover the card's price of 300.
  web.edit([](standin::WebService& service) { service.newAccount.coins = 500; });
  startAndLogIn();
  player.tap("button/btn_qvrl_hall_shop.png");
  player.waitFor<LMVShopLayer>();
  player.tap("txt/txt_ad.png");
  player.waitFor<LMVMonthCardDialog>();
  EXPECT_TRUE(player.sees("消耗300Kestu币激活月卡，每日可领取10000豆"));
  player.tap("激 活");
  player.tap("300Kestu币");
  player.waitFor("领 取");
  EXPECT_FALSE(player.find<LMVShopDialog>()) << "the purchase closes the buy dialog";
  EXPECT_TRUE(player.sees("续 费"));
  EXPECT_TRUE(player.seesTextWith("到期"));

  // Read right before the claim, so that the difference is the card's 10000 beans alone.
  const std::int64_t before = getModel<LMVUserModel>().getMyDisplayedInfo().money;
  player.tap("领 取");
  player.waitFor("已领取");
  EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, before + 10000);
  EXPECT_EQ(web.requests("/limitcard/receive").back().value("propid"), "1018");
  player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the reward's pop-up to go");
  player.tap("已领取");
  EXPECT_EQ(web.requests("/limitcard/receive").size(), 1) << "claimed once a day";
}

TEST_F(GiftJourney, TheDailyCardPopsUpAfterTheLoginAndABuyClosesItUntilTomorrow) {
  // Has to be on offer before the login, which is what brings up the dialog.
  web.edit([](standin::WebService& service) { service.feature<standin::GiftReplies>()->offerDailyCard(true); });
  startAndLogIn();
  player.waitFor<LMVDailyCardDialog>();
  EXPECT_TRUE(player.sees("12万豆"));
  EXPECT_TRUE(player.sees("价值18元"));
  player.tap("buy");
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders().back().value("giftsId"), standin::GiftReplies::kDailyCardGift);
  EXPECT_TRUE(player.find<LMVDailyCardDialog>()) << "open until the purchase arrives";
  player.wait(2 * kPoll + 1);
  EXPECT_FALSE(player.find<LMVDailyCardDialog>());
  EXPECT_FALSE(getModel<LMVShopModel>().isDailyCardCanBuy()) << "the offers were loaded again";
}

}  // namespace
}  // namespace quorvel
