/*
 * Buys each offer through the screens a player would use and compares what it promised with what
 * arrived. The purse is read twice, from the server's account and from the app's models, and the
 * two must agree before and after. Logging in leaves the daily card open, so a test either buys
 * that card or closes it before going on. The last two tests follow the recharge tasks, which a
 * delivered payment completes and a mere report does not.
 */
#include <fmt/format.h>

#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "model/props_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "standin/web/features/gifts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

// Seconds. Waits for a delivery are given in multiples of this.
constexpr float kPoll = 15;
constexpr int kFirstCharge = 2;
constexpr int kAnyRecharge = 21;
constexpr int kSixYuanPack = 22;

// The purses are built by position, so a field added or moved here must be matched in
// serverPurse() and shownPurse().
struct Purse {
  std::int64_t beans = 0;
  std::int64_t coins = 0;
  std::int64_t horns = 0;
  std::int64_t resignCards = 0;

  bool operator==(const Purse&) const = default;
  // A field that shrank comes out negative, so comparing a difference also catches something
  // wrongly taken away.
  Purse operator-(const Purse& other) const {
    return {beans - other.beans, coins - other.coins, horns - other.horns, resignCards - other.resignCards};
  }
};

void PrintTo(const Purse& purse, std::ostream* out) {
  *out << fmt::format("{{beans {}, coins {}, horns {}, re-sign cards {}}}", purse.beans, purse.coins, purse.horns,
                      purse.resignCards);
}

class OfferJourney : public JourneyTest {
 protected:
  // The stand-in program offers the daily card too, which takes its turn after the login.
  void logIn() {
    // The offer has to stand before the login, after which the card is awaited.
    web.edit([](standin::WebService& service) { service.feature<standin::GiftReplies>()->offerDailyCard(true); });
    startAndLogIn();
    player.waitFor<LMVDailyCardDialog>();
    player.wait(1);
  }
  void closeDailyCard() {
    player.tap("close");
    player.expect([this] { return !player.find<LMVDailyCardDialog>(); }, "the daily card closed");
    player.wait(2);
  }

  // An absent prop counts as 0, so an account that never held a horn compares equal to one that
  // shows none. An unknown user throws in value().
  Purse serverPurse() const {
    const standin::GameAccount account = web.findAccount(kMyUserId).value();
    const auto prop = [&](int id) { return account.props.contains(id) ? account.props.at(id) : 0; };
    return {account.beans, account.coins, prop(kPropHorn), prop(kPropResignCard)};
  }
  static Purse shownPurse() {
    const auto& props = getModel<LMVPropsModel>();
    return {getModel<LMVUserModel>().getMyDisplayedInfo().money, getModel<LMVUserModel>().getMyUserInfo().coins,
            props.getPropNum(kPropHorn), props.getPropNum(kPropResignCard)};
  }

  void openWelfare() {
    player.tap("icon/icon_hall_welfare.png");
    player.wait(0.5f);
  }
  // To buy it: the bean tile shows the product's name once the shop's lists have come. Once bought, it hands out the
  // task's rewards alone.
  void openFirstCharge(bool toBuy = true) {
    openWelfare();
    player.tap("icon/icon_hall_firstcharge.png");
    player.waitFor<LMVFirstChargeDialog>();
    player.waitFor(toBuy ? "60000游戏豆" : "领取奖励");
  }
  void closeAwards() {
    // The pop-ups are removed directly instead of being tapped away. With none open this does
    // nothing, so it can be called after any wait.
    for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();
  }
  // What the offer shows of its rewards.
  void expectShown(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_TRUE(player.seesTextWith(text)) << text;
  }
  // Taps what buys it, and lets the payment end and the order be delivered.
  void payWith(const std::string& button) {
    // Counted before the tap, so the check asks for exactly one new order whatever was bought
    // earlier.
    const std::size_t before = web.requests("/getorder").size();
    player.tap(button);
    player.expect([&] { return web.requests("/getorder").size() == before + 1; }, "the order");
    // Waits 2 * 15 + 1 = 31 seconds, just past the second interval.
    player.wait(2 * kPoll + 1);
    closeAwards();
  }
  // Looked up anew on each call, so an expectation sees the task as it stands then.
  static KKTASKDATAINFO task(int id) { return getModel<LMVTaskModel>().getTaskData(id); }
};

enum class Way { kFirstCharge, kOneYuan, kDailyCard, kShopBeans, kShopCoins };

struct Offer {
  const char* name;
  Way way;
  std::vector<std::string> shown;  // what it promises
  Purse gives;
};

class EachOffer : public OfferJourney, public testing::WithParamInterface<Offer> {
 protected:
  // From the hall, with the daily card open, to the delivery.
  void buy(const Offer& offer) {
    // The daily card is already open after the login, so it is bought before anything closes it.
    // Its case in the switch below is there for completeness and is not reached.
    if (offer.way == Way::kDailyCard) {
      expectShown(offer.shown);
      return payWith("6元");
    }
    closeDailyCard();
    switch (offer.way) {
      case Way::kFirstCharge:
        openFirstCharge();
        expectShown(offer.shown);
        payWith("6.00元");
        // The purchase has completed the first charge's task, whose rewards the offer now hands out.
        openFirstCharge(false);
        // The bean pack came with the payment; the task's rewards need this claim. Both count
        // towards what the offer gives.
        player.tap("领取奖励");
        player.waitFor<LMVGetAwardsAction>();
        player.wait(1);
        closeAwards();
        break;
      case Way::kOneYuan:
        openWelfare();
        player.tap("icon/icon_hall_onepay.png");
        player.waitFor<LMVOneYuanPayDialog>();
        expectShown(offer.shown);
        payWith("1.00元");
        break;
      case Way::kShopBeans:
      case Way::kShopCoins:
        player.tap("button/btn_qvrl_hall_shop.png");
        player.waitFor<LMVShopLayer>();
        player.wait(0.5f);
        if (offer.way == Way::kShopCoins) {
          player.tap("Kestu币");
          player.wait(0.5f);
        }
        expectShown(offer.shown);
        // The first promise is also the text of the tile to tap, so its place in the list matters.
        payWith(offer.shown.front());
        break;
      case Way::kDailyCard:
        break;
    }
  }
};

TEST_P(EachOffer, DeliversWhatItPromisesOnceAndTheShownPurseIsTheServers) {
  const Offer& offer = GetParam();
  logIn();
  // Listens from before the purchase, so the count covers the delivery and the long wait after it.
  const Heard<> recharged(NTF_RECHARGE_SUCCESS);
  const Purse before = serverPurse();
  EXPECT_EQ(shownPurse(), before);

  buy(offer);
  const Purse after = serverPurse();
  EXPECT_EQ(after - before, offer.gives);
  EXPECT_EQ(shownPurse(), after);
  EXPECT_EQ(recharged.count(), 1);

  // Another 75 seconds, in which a repeated delivery would change the purse or raise the event
  // again.
  player.wait(5 * kPoll);  // the rest of the delivery check
  closeAwards();
  EXPECT_EQ(serverPurse(), after) << "delivered once";
  EXPECT_EQ(shownPurse(), after);
  EXPECT_EQ(recharged.count(), 1);
}

// The totals join all parts of a promise: the first charge gives 60000 + 10000 = 70'000 beans, the
// daily card 60000 + 120000 = 180'000, and the coins 1200 and a tenth more, 1'320.
INSTANTIATE_TEST_SUITE_P(
    Offers, EachOffer,
    testing::Values(Offer{"FirstCharge", Way::kFirstCharge, {"60000游戏豆", "10000豆"}, {.beans = 70'000, .horns = 1}},
                    Offer{"OneYuan",
                          Way::kOneYuan,
                          {"10000豆", "喇叭2个", "补签卡1个"},
                          {.beans = 10'000, .horns = 2, .resignCards = 1}},
                    Offer{"DailyCard", Way::kDailyCard, {"6万游戏豆", "12万豆"}, {.beans = 180'000, .horns = 1}},
                    Offer{"ShopBeans", Way::kShopBeans, {"6万游戏豆", "送1个喇叭"}, {.beans = 60'000, .horns = 1}},
                    Offer{"ShopCoins", Way::kShopCoins, {"1200Kestu币", "多送10%"}, {.coins = 1'320}}),
    [](const testing::TestParamInfo<Offer>& info) { return std::string(info.param.name); });

// The first recharge completes the recharge tasks on the server; once its rewards are claimed the offer is gone.
TEST_F(OfferJourney, TheFirstChargeCompletesTheRechargeTasksAndThenLeavesTheWelfarePanel) {
  logIn();
  closeDailyCard();
  ASSERT_FALSE(task(kFirstCharge).compelete);
  openFirstCharge();
  payWith("6.00元");
  // One payment completes all three tasks, yet none is rewarded until it is claimed.
  for (const int id : {kFirstCharge, kAnyRecharge, kSixYuanPack}) {
    EXPECT_TRUE(task(id).compelete) << "task " << id;
    EXPECT_FALSE(task(id).reward) << "task " << id;
  }

  openFirstCharge(false);
  EXPECT_FALSE(player.sees("6.00元")) << "bought once";
  const Purse before = serverPurse();
  player.tap("领取奖励");
  player.waitFor<LMVGetAwardsAction>();
  player.wait(1);
  closeAwards();
  // The purse was read after the bean pack arrived, so only the task's own 10'000 beans are left
  // to see.
  EXPECT_EQ(serverPurse() - before, Purse{.beans = 10'000});
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>());
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_firstcharge.png"));
  EXPECT_TRUE(player.sees("icon/icon_hall_onepay.png"));

  // A fresh login has to learn the task's state from the server, which shows that the offer was
  // not merely hidden by the running app.
  shutDown();
  startAndLogIn();
  player.waitFor<LMVDailyCardDialog>();
  closeDailyCard();
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_firstcharge.png")) << "the server keeps it done";
}

// The player's word is not taken for a payment: only a delivery completes a recharge task.
TEST_F(OfferJourney, ARechargeTaskReportedWithoutAPaymentStaysOpen) {
  logIn();
  closeDailyCard();
  // Sends the same report the app can make for a task, claiming success with no order behind it.
  for (const int id : {kFirstCharge, kAnyRecharge}) dispatchEvent(EVT_POST_TASKINFOR, {.success = true, .taskid = id});
  player.wait(1);
  EXPECT_FALSE(task(kFirstCharge).compelete);
  EXPECT_FALSE(task(kAnyRecharge).compelete);
  openWelfare();
  EXPECT_TRUE(player.sees("icon/icon_hall_firstcharge.png"));
}

}  // namespace
}  // namespace quorvel
