#include <fmt/format.h>

#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "engine/controls/button.h"
#include "features/hall/rooms/room_level_page.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/level_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/quick_pay_dialog.h"
#include "journeys/online_table.h"
#include "minigames/bingo/dizir_layer.h"
#include "model/game_model.h"
#include "model/lobby.h"
#include "model/room_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "standin/web/features/gifts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/currency_panel.h"

namespace quorvel {
namespace {

// In seconds. The tests wait 7 * kPoll, 105 in all, to outlast a delivery check.
constexpr float kPoll = 15;

// The stand-in's preferential config, with a one-yuan pack that ends so many seconds after it is asked for.
std::string oneYuanEndingIn(int seconds) {
  // Doubled braces come out as single ones; the lone {} after limittime takes the seconds. The
  // adjacent raw strings join into one line of JSON, so no stray line breaks get in.
  return fmt::format(
      R"({{"code":0,"almsfirstcharge":false,"hasoneyuangou":true,"prefercfg":{{"oneyuangou":{{"giftsid":"oneyuan10",)"
      R"("productid":"lumvarhd_dou1","giftsprice":10,"limittime":{},"replace_fstcharge":false,)"
      R"("gifts":[{{"type":1010,"value":2}}]}},"limit":{{"list":[]}},"alms":[]}},"limitpurchasecfg":[]}})",
      seconds);
}

class OffersJourney : public JourneyTest {
 protected:
  // Needs the hall to be showing. The half second lets the menu come up before the caller taps or
  // looks for an icon in it.
  void openWelfare() {
    player.tap("icon/icon_hall_welfare.png");
    player.wait(0.5f);
  }
  // Asks the service anew at each call, so the list grows with every order placed since the start.
  std::vector<standin::WebRequest> orders() const { return web.requests("/getorder"); }
  // The balance as the app displays it, which can differ from what the service has stored.
  std::int64_t myBeans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

TEST_F(OffersJourney, TheFirstChargeOpensFromTheHallAndSellsTheSixYuanBeans) {
  startAndLogIn();
  player.wait(7 * kPoll);  // the delivery check of the login runs out
  // Read only after the login's check is over, so that the difference measured below comes from
  // this purchase alone.
  const std::int64_t before = myBeans();
  const Heard<> recharged(NTF_RECHARGE_SUCCESS);
  openWelfare();
  player.tap("icon/icon_hall_firstcharge.png");
  player.waitFor<LMVFirstChargeDialog>();
  player.waitFor("60000游戏豆");  // the product's name, once the shop's lists have come

  player.tap("6.00元");
  player.wait(1);
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>());
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("productid"), "lumvarhd_dou6");
  EXPECT_TRUE(orders()[0].value("location").ends_with("#FirstChargeDialog"));
  // The beans arrive through the delivery check that follows the order, not with the tap, so the
  // balance is read after it has run its course.
  player.wait(7 * kPoll);
  EXPECT_EQ(myBeans(), before + 60'000);
  EXPECT_EQ(recharged.count(), 1);
}

TEST_F(OffersJourney, TheOneYuanPackClosesWhenItsTimeRunsOutAndTheHallStopsOfferingIt) {
  // Has to be in place before the login, so that no other config is loaded first.
  web.answerWith("/shop/preferential/config", oneYuanEndingIn(40));
  startAndLogIn();
  openWelfare();
  const Heard<> changes(NTF_ONEPAY_BUTTON);
  player.tap("icon/icon_hall_onepay.png");
  const auto offer = player.waitFor<LMVOneYuanPayDialog>();
  // With 40 seconds at most left, hours and minutes are both zero; the seconds are left open
  // because they keep moving.
  EXPECT_TRUE(player.seesTextWith("00:00:"));
  // The config's gift of type 1010 with value 2 is shown as 喇叭2个.
  EXPECT_TRUE(player.seesTextWith(std::string("喇叭") + "2个"));

  // 45 seconds outlast the pack's 40, whatever part of them the way to the dialog has already
  // used.
  player.wait(45);
  EXPECT_FALSE(offer->isOnStage());
  // One notice for the whole expiry: the hall is told once, not at every tick.
  EXPECT_EQ(changes.count(), 1);
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_onepay.png"));
  EXPECT_TRUE(player.sees("icon/icon_hall_firstcharge.png"));
}

// As the stand-in program has it: the preferential config follows what the player bought.
TEST_F(OffersJourney, TheOneYuanPackIsSoldOnceAndThenNoLongerOffered) {
  web.edit([](standin::WebService& service) { service.feature<standin::GiftReplies>()->offerDailyCard(true); });
  startAndLogIn();
  player.waitFor<LMVDailyCardDialog>();  // its turn after the login
  // The daily card has to go before the hall's buttons can be used.
  player.tap("close");
  player.wait(7 * kPoll);  // the delivery check of the login runs out
  openWelfare();
  player.tap("icon/icon_hall_onepay.png");
  player.waitFor<LMVOneYuanPayDialog>();
  player.tap("1.00元");
  player.wait(7 * kPoll);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("productid"), standin::GiftReplies::kOneYuanProduct);
  // The app's own view of the offers is checked first, and then the menu drawn from it.
  EXPECT_FALSE(lobby::offersOneYuan()) << "the offers were loaded again after the delivery";
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_onepay.png"));
}

TEST_F(OffersJourney, AnEntryRefusedForTooManyBeansSendsThePlayerToAHigherRoom) {
  startAndLogIn();
  player.tap("button/btn_qvrl_hall_game1.png");
  waitForScene(SCENE::kRoomLevel);
  // Only the service learns of the 100000 beans. The app still goes by its old balance and sends
  // the request, so the refusal has to come from the service.
  web.storeBeans(kMyUserId, 100'000);  // won elsewhere, which the app does not know
  player.tap("txt/txt_quick_start.png");
  player.waitFor<LMVUpgradeDialog>();
  EXPECT_TRUE(player.sees("哎呀呀，您的游戏豆太多了，不能"));

  player.tap("close");
  EXPECT_FALSE(player.find<LMVUpgradeDialog>());
  EXPECT_EQ(currentScene(), SCENE::kRoomLevel) << "closing it beside a table only closes it";
}

// The add button of the currency bar furthest to the left: on the bingo board, the beans.
ButtonPtr leftmostAddButton(const Player& player) {
  ButtonPtr leftmost;
  // Looks at the direct children of each panel only. Without any button the result is null, which
  // the caller has to check before tapping.
  for (const auto& panel : player.findAll<LMVCurrencyPanel>()) {
    for (const NodePtr& child : panel->children()) {
      auto button = std::dynamic_pointer_cast<Button>(child);
      if (button && (!leftmost || centreOf(*button).x < centreOf(*leftmost).x)) leftmost = button;
    }
  }
  return leftmost;
}

TEST_F(OffersJourney, TheBingoBoardsBeansButtonSellsTheBeansOfTheRoomsLevel) {
  profile::overrideLevel("isBetEnabled", ProfileLevel::kAlways);
  startAndLogIn();
  player.tap("dizir");
  player.waitFor<DizirLayer>();
  player.wait(1);  // while the cells pop in, the board takes no touches
  const ButtonPtr addBeans = leftmostAddButton(player);
  ASSERT_TRUE(addBeans);
  player.tap(addBeans);
  player.waitFor<LMVQuickPayDialog>();
  // Worked out from the room's level at this moment, so the test holds for either price: at 6 the
  // button reads 6.00元 and the order is for lumvarhd_dou6, otherwise lumvarhd_dou12 is expected.
  const shop::QuickPayOffer offer =
      shop::quickPayOffer(getModel<LMVRoomModel>().getCurrentRoomInfo().level, kQuickPayBeans);
  EXPECT_TRUE(player.sees(offer.description));

  player.tap(fmt::format("{}.00元", offer.price));
  player.wait(1);
  EXPECT_FALSE(player.find<LMVQuickPayDialog>());
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("productid"), offer.price == 6 ? "lumvarhd_dou6" : "lumvarhd_dou12");
  EXPECT_TRUE(orders()[0].value("location").ends_with("#QuickPayDialog"));
}

// A deal in which the player, taking every hu, wins the hand.
constexpr unsigned kWinningSeed = 11;

class OffersAtTheTable : public OnlineTableTest {};

TEST_F(OffersAtTheTable, AHandWonShortOffersTheLimitedPackForWhatWasMissed) {
  // Limits a win to the beans the winner holds, which is what makes the hand pay short.
  game.changeOptions([](standin::GameOptions& options) { options.winsCappedAtBeans = true; });
  setSeed(kWinningSeed);
  setHandsWon(1);
  startAndLogIn();
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
  // Seated, the player spends nearly all beans elsewhere before the deal: after the cost, 20 are left to win with.
  player.expect([this] { return !table().seats.empty(); }, "a seat");
  // Must fall between the seat and the deal. 120 stored with 20 left after the cost means that the
  // table takes 100.
  web.storeBeans(kMyUserId, 120);
  waitForDeal();
  playToTheEnd(Style::kEager);
  waitForResult();
  // The seed is only good while it leads to a win; this stops the test here if a change in the
  // dealing or in the eager style spoils it.
  ASSERT_EQ(getModel<LMVGameModel>().getGameResult().winSeat, kOwnSeat);
  const LMVShopModel& shop = getModel<LMVShopModel>();
  ASSERT_LT(shop.getActualWin(), shop.getShouldWin());

  player.tap("继续游戏");
  player.waitFor<LMVWinLessDialog>();
  EXPECT_TRUE(player.sees("由于你身上豆太少，这局仅赢得了"));
  // The shortfall is what the dialog names: with 300 due and 20 paid, it would be 280.
  EXPECT_TRUE(player.sees(fmt::format("{}", shop.getShouldWin() - shop.getActualWin())));
  player.tap("立即购买");
  player.wait(1);
  const auto orders = web.requests("/getorder");
  ASSERT_EQ(orders.size(), 1);
  EXPECT_EQ(orders[0].value("productid"), "lumvarhd_dou6");
  // The product is the same as in the plain six-yuan sale; giftsId is what marks the order as the
  // limited pack.
  EXPECT_EQ(orders[0].value("giftsId"), "limit6");
}

TEST_F(OffersAtTheTable, TheOneYuanPackOpenedFromTheTableMenuClosesWithoutTouchingTheHand) {
  sitDown(PLAYTYPE::kQuorvel);
  const Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  player.tap("moreAward");
  player.tap("icon/icon_limit_time_pay.png");
  player.waitFor<LMVOneYuanPayDialog>();
  // The flag stands while the offer is open from the table, and closing the offer must clear it
  // again.
  EXPECT_TRUE(getModel<LMVShopModel>().getClickOnePayOnGame());
  player.tap("close");
  EXPECT_FALSE(player.find<LMVOneYuanPayDialog>());
  EXPECT_FALSE(getModel<LMVShopModel>().getClickOnePayOnGame());
  EXPECT_EQ(turnedDown.count(), 0);
  // The hand must still be playable to its result once the dialog is gone.
  playToTheEnd(Style::kEager);
  waitForResult();
}

}  // namespace
}  // namespace quorvel
