/*
 * Plays the offers from request to pop-up: a test sets the server's answer, raises the event that
 * asks for it, lets time pass, and then looks at the dialogs, the shop model and the counts stored
 * for the day. The answer must be set before the event is raised, and it stays in force for later
 * requests to the same path. Counts and packs carry over between the steps of a test, so the order
 * of the steps matters.
 */
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "model/config_model.h"
#include "model/local_storage_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

// A successful answer, marked by code 0, with the two packs the dialog needs. The adjacent
// literals join into one JSON text.
constexpr const char* kTwoPacks =
    R"({"code":0,"giftinfo":[{"giftsid":"a","productid":"lumvarhd_dou6","giftsprice":10,"giftaward":[]},)"
    R"({"giftsid":"b","productid":"lumvarhd_dou12","giftsprice":20,"giftaward":[]}]})";

class GiftRequestsTest : public JourneyTest {
 protected:
  GiftRequestsTest() { startAndLogIn(); }

  LMVLocalStorageModel& stored() { return getModel<LMVLocalStorageModel>(); }
  LMVShopModel& shop() { return getModel<LMVShopModel>(); }
  // Raises the request and waits a second, so the answer has been handled when this returns. The
  // reason goes to the server as the type.
  void askSuperGift(int reason) {
    raise(EVT_GET_SUPERGIFT, {.type = reason, .extra = ""});
    player.wait(1);
  }
};

TEST_F(GiftRequestsTest, TheSuperGiftAfterAHeavyLossPopsUpAsOftenAsTheDayAllowsUnlessOneWasBought) {
  web.answerWith("/shop/giftsinfo", kTwoPacks);
  const int allowed = getModel<LMVConfigModel>().getSuperGiftsPopCount(LMVSuperGiftDialog::kLostBeans);
  // With an allowance of zero the loop would ask for nothing, and reading the last request
  // afterwards would reach into an empty list.
  ASSERT_GT(allowed, 0);
  for (int pop = 0; pop < allowed; ++pop) {
    askSuperGift(LMVSuperGiftDialog::kLostBeans);
    ASSERT_TRUE(player.find<LMVSuperGiftDialog>()) << pop;
    player.tap("close");
  }
  EXPECT_EQ(stored().getTodaySuperGiftPop(LMVSuperGiftDialog::kLostBeans), allowed);
  EXPECT_EQ(web.requests("/shop/giftsinfo").back().value("type"), "0");

  // One request beyond the allowance: the packs arrive and are kept, but no dialog opens.
  askSuperGift(LMVSuperGiftDialog::kLostBeans);
  EXPECT_FALSE(player.find<LMVSuperGiftDialog>());
  EXPECT_EQ(shop().getDegradeInfo().size(), 2) << "the packs are kept for the bankruptcy";
  // A stored purchase lifts the limit, so the same request opens the dialog again although the
  // day's count is used up.
  stored().setTodayBuySuperGift(LMVSuperGiftDialog::kLostBeans);
  askSuperGift(LMVSuperGiftDialog::kLostBeans);
  EXPECT_TRUE(player.find<LMVSuperGiftDialog>());
}

TEST_F(GiftRequestsTest, TheOtherReasonsHandTheirPacksOnEvenWhenTheQueryFails) {
  const Heard<std::optional<bool>> bankrupt(NTF_ADD_BANKRUPTCY);
  const Heard<> degrade(NTF_ADD_DEGRADE_POP);
  web.answerWith("/shop/giftsinfo", kTwoPacks);
  askSuperGift(LMVSuperGiftDialog::kBankrupt);
  EXPECT_EQ(bankrupt.count(), 1);
  EXPECT_EQ(shop().getDegradeInfo().size(), 2);
  web.answerWith("/shop/giftsinfo", R"({"code":1,"reason":"稍后再试"})");
  // Removes the packs left by the successful query, so the empty list at the end shows that the
  // failed ones brought none.
  shop().setDegradeInfo({});
  askSuperGift(LMVSuperGiftDialog::kBankrupt);
  askSuperGift(LMVSuperGiftDialog::kDegrade);
  EXPECT_EQ(bankrupt.count(), 2);
  EXPECT_EQ(degrade.count(), 1);
  EXPECT_TRUE(shop().getDegradeInfo().empty());
  // These two reasons only announce their packs by event; opening the dialog is left to whoever
  // hears it.
  EXPECT_FALSE(player.find<LMVSuperGiftDialog>());
}

TEST_F(GiftRequestsTest, TheDailyCardPopsUpTwiceADayWhileItCanBeBought) {
  // A card that cannot be bought is not shown and does not use up one of the day's two pop-ups.
  shop().setLimitPurchaseList({{.canBuy = false, .giftsId = "d", .productId = "lumvarhd_dou6", .price = 18}});
  raise(NTF_AUTOSHOW_DAILYCARD);
  EXPECT_FALSE(player.find<LMVDailyCardDialog>());
  EXPECT_EQ(stored().getTodayDailyCardPop(), 0);

  shop().setLimitPurchaseList({{.canBuy = true, .giftsId = "d", .productId = "lumvarhd_dou6", .price = 18}});
  raise(NTF_AUTOSHOW_DAILYCARD);
  ASSERT_TRUE(player.find<LMVDailyCardDialog>());
  EXPECT_TRUE(javaPart.reported("日卡弹窗-强弹"));
  player.back();  // it must be answered
  ASSERT_TRUE(player.find<LMVDailyCardDialog>());
  player.tap("close");
  raise(NTF_AUTOSHOW_DAILYCARD);
  player.tap("close");
  EXPECT_EQ(stored().getTodayDailyCardPop(), 2);
  // The third request of the day is refused although the card can still be bought.
  raise(NTF_AUTOSHOW_DAILYCARD);
  EXPECT_FALSE(player.find<LMVDailyCardDialog>());
}

TEST_F(GiftRequestsTest, AFailedCardQueryOpensNothingAndASilentOneChangesNothing) {
  web.answerWith("/limitcard/query", R"({"code":7,"reason":"查询失败"})");
  raise(EVT_QUERY_MONTHCARD_INFO, 1);
  player.wait(1);
  EXPECT_TRUE(player.sees("查询失败"));
  EXPECT_FALSE(player.find<LMVMonthCardDialog>());
  // The mark "kept" would be lost if the failed answer, still in force for this path, were written
  // over the card. The argument 0 asks silently, where 1 asks for the dialog.
  shop().setFreePlayCardInfo({.active = true, .endTime = "kept"});
  raise(EVT_QUERY_FREEPLAYCARD_INFO, 0);
  player.wait(1);
  EXPECT_EQ(shop().getFreePlayCardInfo().endTime, "kept");
}

TEST_F(GiftRequestsTest, AClaimedCardRewardAddsTheBeansWithoutWrappingAndMarksTheDay) {
  web.answerWith(
      "/limitcard/query",
      R"({"code":0,"active":true,"received":false,"endtime":"2027-02-01","award":[{"type":800,"value":5000}]})");
  web.answerWith("/limitcard/receive", R"({"code":0,"award":[{"type":800,"value":5000},{"type":1010,"value":1}]})");
  raise(EVT_QUERY_FREEPLAYCARD_INFO, 1);
  player.waitFor<LMVFreePlayDialog>();
  // Leaves room for 10 more beans, so the claimed 5000 would pass the limit; the money must stop
  // at the largest amount.
  getModel<LMVUserModel>().updateMyMoney(std::numeric_limits<std::int64_t>::max() - 10);
  player.tap("领 取");
  player.wait(1);
  EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, std::numeric_limits<std::int64_t>::max());
  // The query said the reward was not received, so this can only have been set by the claim.
  EXPECT_TRUE(shop().getFreePlayCardInfo().received);
  EXPECT_TRUE(player.find<LMVGetAwardsAction>());
  EXPECT_TRUE(player.sees("续 费")) << "once claimed, the only button renews";
  EXPECT_FALSE(player.sees("领 取"));
}

}  // namespace
}  // namespace quorvel
