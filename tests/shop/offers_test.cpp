/*
 * Checks how the shop picks, words and sells its offers to a player who is bankrupt or has won
 * less than the hand was worth. The pure rules come first: which limited offer fits a shortfall,
 * how large that shortfall is, and how amounts are written. The dialog tests then fill the models,
 * open a dialog on the dialog layer and send the events that make it write its texts. Results are
 * read back from the stage, the shop model, the log and the notifications, so a listener has to
 * exist before the tap or event that it is to hear.
 */
#include <fmt/format.h>

#include <functional>
#include <limits>

#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/controls/button.h"
#include "engine/text/digit_strip.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "model/game_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "support/shop_samples.h"
#include "widgets/label_button.h"

namespace quorvel {
namespace {

KKLIMITINFO limited(const char* giftId, const char* productId, std::vector<int> chips, AwardList gifts = {}) {
  return {.giftsId = giftId, .productId = productId, .gifts = std::move(gifts), .chips = std::move(chips)};
}

// The thresholds rise and the middle offer alone carries gifts, so finding two horns in a dialog
// also proves which offer was chosen.
const std::vector<KKLIMITINFO> kLadder{limited("small", "lumvarhd_dou6", {10000}),
                                       limited("middle", "lumvarhd_dou12", {50000}, {{kPropHorn, 2}}),
                                       limited("large", "lumvarhd_dou30", {100000})};

// The choice starts at the first offer that has a threshold and moves to a larger one only if the
// shortfall reaches it. With 60000 short, 50000 is reached and 100000 is not, so index 1 is
// chosen; equality counts as reached.
TEST(LimitedOfferFor, TakesTheLargestThresholdWithinTheShortfallElseTheFirst) {
  // Out of order on purpose: at 20000 short the second offer's 10000 would be within reach, but it
  // is lower than the first one's 50000 and so does not replace it.
  const std::vector<KKLIMITINFO> unsorted{limited("a", "", {50000}), limited("b", "", {10000}),
                                          limited("c", "", {80000})};
  // The returned index counts the passed-over offer too: the first usable one stands at 1, not 0.
  const std::vector<KKLIMITINFO> chipless{limited("none", "", {}), limited("a", "", {50000}),
                                          limited("b", "", {10000})};
  const struct {
    const std::vector<KKLIMITINFO>* offers;
    std::int64_t shortfall;
    std::optional<std::size_t> chosen;
  } kCases[] = {
      {&kLadder, 60000, 1},
      {&kLadder, 50000, 1},
      {&kLadder, 5000, 0},
      {&kLadder, 0, 0},
      {&kLadder, std::numeric_limits<std::int64_t>::max(), 2},
      {&unsorted, 20000, 0},  // the first stays while nothing above it is within reach
      {&unsorted, 90000, 2},
      {&chipless, 5000, 1},  // an offer without a threshold is passed over
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(shop::limitedOfferFor(*test.offers, test.shortfall), test.chosen) << test.shortfall;
  }
  // A list with no usable threshold gives no choice at all, just like an empty list, so callers
  // have to handle the missing index.
  EXPECT_EQ(shop::limitedOfferFor({limited("none", "", {})}, 100), std::nullopt);
  EXPECT_EQ(shop::limitedOfferFor({}, 100), std::nullopt);
}

TEST(Shortfall, IsTheDistanceEitherWayAndStopsAtTheLargestAmount) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(shop::shortfall(100000, 40000), 60000);
  EXPECT_EQ(shop::shortfall(40000, 100000), 60000);
  // The true distance is 2^64 - 1, which no signed 64-bit number holds; a plain subtraction would
  // overflow, so the result stops at the maximum.
  EXPECT_EQ(shop::shortfall(kMost, kLeast), kMost);
  // Here the distance is 2^63, one more than the maximum, which is the smallest case that needs
  // the stop.
  EXPECT_EQ(shop::shortfall(kLeast, 0), kMost);
}

TEST(OfferTexts, ShortenTheBeansAndWriteTheirTenThousandsOut) {
  EXPECT_EQ(shop::awardText({kPropBean, 60000}), "60000豆");
  EXPECT_EQ(shop::awardText({kPropHorn, 2}), config::getPropName(kPropHorn) + "2" + config::getPropUnit(kPropHorn));
  // Two products cost 6, and the expected text comes from the later one. Its name holds the
  // ten-thousands sign twice, and just the first is written out: "6万5万" becomes "60000" followed
  // by "5万".
  const std::vector<ProductPaymentInfo> beans{{.productId = "a", .cost = 6, .name = "6万游戏豆"},
                                              {.productId = "b", .cost = 12, .name = "12万游戏豆"},
                                              {.productId = "c", .cost = 6, .name = "6万5万游戏豆"}};
  EXPECT_EQ(shop::beanAmountText(beans, 6), "600005万游戏豆");
  // No product at that cost gives an empty text rather than a zero.
  EXPECT_EQ(shop::beanAmountText(beans, 1), "");
}

class OffersTest : public AppTest {
 protected:
  OffersTest() {
    start();
    stockTheShop();
  }
  // Runs one frame so that the dialog is on the stage before events or taps reach it. The returned
  // pointer keeps the dialog alive after it closes, which lets a test still ask whether it is on
  // stage.
  std::shared_ptr<LMVBankRupDialog> openBankruptcy(bool bloodFlow) {
    auto dialog = LMVBankRupDialog::create(bloodFlow);
    appView->addTo(LAYER::kDialog, dialog);
    player.frame();
    return dialog;
  }
  // Searches the whole log of the test, which keeps growing. A check that a type was not sent
  // therefore has to stand before the step that sends it.
  bool sentGetBean(const std::string& type) const {
    return log().find("SendGetBean >>> nType=" + type) != std::string::npos;
  }
  // The win-less offer works from the difference of the two amounts: 100000 and 40000 leave a
  // shortfall of 60000.
  static void loseShort(std::int64_t shouldWin, std::int64_t actualWin) {
    getModel<LMVShopModel>().setShouldWin(shouldWin);
    getModel<LMVShopModel>().setActualWin(actualWin);
  }
};

TEST_F(OffersTest, TheBankruptcyBuySellsTheSixYuanBeansAndClosesWithoutTurningDown) {
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  Heard<int> ready(NTF_SHOW_START);
  const auto dialog = openBankruptcy(false);
  // The bean amount is written when this event comes, from the products in the shop model; opening
  // the dialog is not enough.
  dispatchEvent(NTF_UPDATA_DES);
  EXPECT_TRUE(player.sees("60000游戏豆"));
  dispatchEvent(NTF_UPDATE_XUELIU_THINKTIME);  // no countdown to refresh here
  EXPECT_FALSE(player.find<DigitStrip>());

  player.tap("6.00元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou6"});
  EXPECT_TRUE(getModel<LMVShopModel>().getShopLocaltion().ends_with("#BankRupDialog"));
  EXPECT_FALSE(dialog->isOnStage());
  // Buying closes the dialog as well, but must not count as refusing the offer, which has a
  // notification of its own.
  EXPECT_EQ(turnedDown.count(), 0);
  EXPECT_EQ(ready.payloads, std::vector{0});
}

TEST_F(OffersTest, WithoutASixYuanProductTheBuyOrdersNothingAndLeavingTurnsTheOfferDown) {
  // Replaces the stocked beans with a single 12 yuan product, so the lookup by the price of 6
  // finds nothing.
  getModel<LMVShopModel>().setProductPayments({{.productId = "lumvarhd_dou12", .cost = 12, .name = "12万游戏豆"}},
                                              kShopBeans);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  openBankruptcy(false);
  dispatchEvent(NTF_UPDATA_DES);
  EXPECT_FALSE(player.seesTextWith("游戏豆"));
  player.tap("6.00元");
  // The tap still sends a purchase, but with an empty product id. Since nothing was ordered, the
  // closing then counts as a refusal.
  EXPECT_EQ(bought.payloads, std::vector<std::string>{""});
  EXPECT_EQ(turnedDown.count(), 1);
}

TEST_F(OffersTest, ARechargeClosesTheBankruptcyOffer) {
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  const auto dialog = openBankruptcy(false);
  dispatchEvent(NTF_RECHARGE_SUCCESS);
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_EQ(turnedDown.count(), 1);  // nothing was bought through it
}

TEST_F(OffersTest, InABloodFlowMatchTheServerHearsTheChoiceAndTheBuyKeepsTheOfferOpen) {
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  // 75 seconds are shown as one minute and fifteen seconds, with a slash between the two pairs of
  // digits.
  getModel<LMVGameModel>().setXueLiuThinkTime(75);
  const auto dialog = openBankruptcy(true);
  EXPECT_EQ(player.find<DigitStrip>()->text(), "01/15");
  player.tap("6.00元");
  // Type 2 tells the server that the player is buying. Unlike the ordinary offer, this one stays
  // on stage after the tap.
  EXPECT_TRUE(sentGetBean("2"));
  EXPECT_TRUE(dialog->isOnStage());
  player.back();
  EXPECT_FALSE(dialog->isOnStage());
  // Leaving with the back key after a buy reports no refusal. This has to be asked before the
  // close button below writes type 0 to the log.
  EXPECT_FALSE(sentGetBean("0"));

  const auto again = openBankruptcy(true);
  player.tap("close");
  EXPECT_FALSE(again->isOnStage());
  EXPECT_TRUE(sentGetBean("0"));
  const auto givenUp = openBankruptcy(true);
  dispatchEvent(NTF_XUELIU_ALMS_GIVRUP);
  EXPECT_FALSE(givenUp->isOnStage());
  // None of the three ways out uses the ordinary refusal notification; in this mode the choice
  // goes to the server instead.
  EXPECT_EQ(turnedDown.count(), 0);
}

// The notes at an offer's foot stand on the frame's panel, 10 or more off its edges, and clear of the buy button, both
// ways round (they ended on the frame's inner border, and upright the first charge's lay on the panel's foot).
TEST_F(OffersTest, TheNotesAtAnOffersFootKeepOffThePanelsEdgesAndTheButton) {
  // The task is open and has rewards, which is what brings up the first-charge note once the
  // button event arrives.
  getModel<LMVTaskModel>().setTaskDataVec(
      {{.taskid = kFirstChargeTask, .props = {{kPropHorn, 2}, {kPropCoin, 30}}, .audit = -1}});
  getModel<LMVShopModel>().setLimitInfoVec(kLadder);
  loseShort(100000, 40000);
  const struct {
    const char* note;
    std::function<NodePtr()> open;
  } kCases[] = {
      {"赠品需到首充领取",
       [this] {
         auto dialog = openBankruptcy(false);
         dispatchEvent(NTF_UPADTA_BTN);
         return dialog;
       }},
      {"赠品需到首充领取",
       [this] {
         auto dialog = openBankruptcy(true);
         dispatchEvent(NTF_UPADTA_BTN);
         return dialog;
       }},
      {"仅当前界面购买有效", [] { return openView<LMVWinLessDialog>(LAYER::kDialog); }},
  };
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    for (const auto& test : kCases) {
      SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(direction), test.note));
      const NodePtr dialog = test.open();
      player.frame();
      const NodePtr note = player.find(test.note);
      const NodePtr panel = player.find("baseRes/bg_dialog_bg1.png");
      const auto buy = player.find(kYellowButton.picture);
      // Stops here if a node is missing, because the boxes below are read through these pointers.
      ASSERT_TRUE(note && panel && buy);
      const Rect words = note->worldBox(), inner = panel->worldBox();
      EXPECT_GE(words.left() - inner.left(), 10.f);
      EXPECT_GE(inner.right() - words.right(), 10.f);
      // Heights grow upwards, so the note's lower edge has to be the larger number.
      EXPECT_GE(words.bottom() - inner.bottom(), 10.f);
      EXPECT_FALSE(words.intersects(buy->worldBox()));
      // The first two cases share one note text, and a dialog left standing would be found again
      // in the next round and measured in its place.
      dialog->removeFromParent();
      player.frame();
    }
  }
}

// Lying down the row of the beans and the first-charge rewards filled its plate, its ends 3 units from the sides.
TEST_F(OffersTest, TheFirstChargeRowKeepsInsideItsPlate) {
  getModel<LMVTaskModel>().setTaskDataVec(
      {{.taskid = kFirstChargeTask, .props = {{kPropHorn, 2}, {kPropCoin, 30}}, .audit = -1}});
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    SCOPED_TRACE(static_cast<int>(direction));
    const auto dialog = openBankruptcy(false);
    dispatchEvent(NTF_UPADTA_BTN);
    dispatchEvent(NTF_UPDATA_DES);
    player.frame();
    const NodePtr plate = player.find("bg/bg_dialog_bottom.png");
    const auto tiles = player.findAll<LMVAwardItem>();
    ASSERT_TRUE(plate);
    // The beans make one tile and the two rewards of the task the others.
    ASSERT_EQ(tiles.size(), 3);
    const Rect room = plate->worldBox();
    // Each bound starts at the opposite side of the plate, so the first part measured pulls both
    // in and the loop ends with the outer edges of the whole row.
    float left = room.right(), right = room.left();
    for (const auto& tile : tiles) {
      for (const NodePtr& part : tile->children()) {
        left = std::min(left, part->worldBox().left());
        right = std::max(right, part->worldBox().right());
      }
    }
    EXPECT_GE(left - room.left(), 12.f);
    EXPECT_GE(room.right() - right, 12.f);
    // The margins may differ by up to 16 units, so the row must stand roughly in the middle and
    // not merely inside.
    EXPECT_NEAR(left - room.left(), room.right() - right, 16.f);
    dialog->removeFromParent();
    player.frame();
  }
}

// Upright, the win-less offer's first line ran to within 20 of the panel's sides.
TEST_F(OffersTest, TheWinLessOffersLinesKeepOffThePanelsSides) {
  getModel<LMVShopModel>().setLimitInfoVec(kLadder);
  loseShort(100000, 40000);
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    SCOPED_TRACE(static_cast<int>(direction));
    const NodePtr dialog = openView<LMVWinLessDialog>(LAYER::kDialog);
    player.frame();
    const NodePtr panel = player.find("baseRes/bg_dialog_bg1.png");
    ASSERT_TRUE(panel);
    const Rect inner = panel->worldBox();
    // The line is made of three labels, with the amount actually won in the middle, so each is
    // measured by itself.
    for (const char* words : {"由于你身上豆太少，这局仅赢得了", "40000", "豆，好可惜！"}) {
      const NodePtr label = player.find(words);
      ASSERT_TRUE(label) << words;
      EXPECT_GE(label->worldBox().left() - inner.left(), 30.f) << words;
      EXPECT_GE(inner.right() - label->worldBox().right(), 30.f) << words;
    }
    dialog->removeFromParent();
    player.frame();
  }
}

TEST_F(OffersTest, TheFirstChargeRewardsJoinTheBeansOnceWhileTheTaskIsOpen) {
  auto& tasks = getModel<LMVTaskModel>();
  // A completed task has nothing left to give, so its rewards must not be promised beside the
  // beans.
  tasks.setTaskDataVec(
      {{.taskid = kFirstChargeTask, .props = {{kPropHorn, 2}, {kPropCoin, 30}}, .compelete = true, .audit = -1}});
  openBankruptcy(false);
  dispatchEvent(NTF_UPADTA_BTN);
  EXPECT_FALSE(player.sees("赠品需到首充领取"));

  tasks.setTaskDataVec({{.taskid = kFirstChargeTask, .props = {{kPropHorn, 2}, {kPropCoin, 30}}, .audit = -1}});
  dispatchEvent(NTF_UPADTA_BTN);
  // The event can come again while the dialog is open. The row must still hold three tiles, not
  // five.
  dispatchEvent(NTF_UPADTA_BTN);
  EXPECT_EQ(player.findAll<LMVAwardItem>().size(), 3);
  EXPECT_TRUE(player.sees("赠品需到首充领取"));
  dispatchEvent(NTF_UPDATA_DES);
  EXPECT_TRUE(player.sees("60000游戏豆"));
}

TEST_F(OffersTest, TheWinLessOfferSellsTheLimitedOfferForTheShortfallWithItsGifts) {
  getModel<LMVShopModel>().setLimitInfoVec(kLadder);
  // Set beforehand so that the last check can show the purchase clearing it.
  getModel<LMVUserModel>().setBankRupt(true);
  loseShort(100000, 40000);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  Heard<int> ready(NTF_SHOW_START);
  const auto dialog = openView<LMVWinLessDialog>(LAYER::kDialog);
  player.frame();
  EXPECT_TRUE(player.sees("40000"));
  EXPECT_TRUE(player.sees("60000"));
  EXPECT_TRUE(player.sees("12元"));
  EXPECT_TRUE(player.sees("120000游戏豆"));
  EXPECT_TRUE(player.sees(shop::awardText({kPropHorn, 2})));
  dispatchEvent(NTF_UPDATA_DES);                  // a second list replaces the line
  EXPECT_EQ(player.findAll<Button>().size(), 2);  // the close button and one buy

  player.tap("立即购买");
  const LMVShopModel& shop = getModel<LMVShopModel>();
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou12"});
  // The gift's id, flag and awards are left in the shop model, next to the place of the purchase.
  EXPECT_EQ(shop.getGiftId(), "middle");
  EXPECT_TRUE(shop.getIsGiftPay());
  EXPECT_EQ(shop.getGiftAward(), (AwardList{{kPropHorn, 2}}));
  EXPECT_TRUE(shop.getShopLocaltion().ends_with("#WinLessDialog"));
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_EQ(ready.payloads, std::vector{0});
  EXPECT_FALSE(getModel<LMVUserModel>().getBankRupt());
}

TEST_F(OffersTest, TheWinLessOfferWithoutOffersOrWithoutTheirProductStaysModest) {
  loseShort(50000, 20000);
  openView<LMVWinLessDialog>(LAYER::kDialog);
  player.frame();
  EXPECT_FALSE(player.sees("立即购买"));

  // The shortfall of 30000 reaches the threshold, but no product has this id. The dialog then
  // falls back to the price of 6 yuan and still shows the gift.
  getModel<LMVShopModel>().setLimitInfoVec({limited("odd", "unknown", {10000}, {{kPropBean, 5000}})});
  dispatchEvent(NTF_UPDATA_DES);
  EXPECT_TRUE(player.sees("6元"));
  EXPECT_TRUE(player.sees("5000豆"));
  EXPECT_TRUE(player.sees("立即购买"));
}

}  // namespace
}  // namespace quorvel
