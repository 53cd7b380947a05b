/*
 * Checks the shop's gift and card dialogs, and the texts on them, by what a player sees and what
 * the rest of the app hears. The text functions are compared with tables of values and need no
 * app. The dialog tests run on a started app: an offer goes into the shop model, a dialog is
 * opened on a layer, time passes, and then its nodes, the raised events and the stored state are
 * compared. Where a test loops, each dialog is closed or removed before the next round, so a
 * search by picture meets that round's nodes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/scene/sprite.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "model/auto_pop_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "support/sample_results.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

// The largest 64-bit amount, used to show that a result stops there or prints whole instead of
// wrapping to a negative number.
constexpr auto kMost = std::numeric_limits<std::int64_t>::max();

// The total is the product's beans plus the first reward's, in whole ten thousands with the rest
// dropped. The discount is ten times the cost over that total: 50000 + 50000 beans make 10, so a
// cost of 6 gives 6.0, while 50000 alone make 5 and give 12.0. The horns in second place add
// nothing.
TEST(PackTexts, CountTheBeansAndTheFirstRewardInTenThousandsAtAYuanEach) {
  const ProductPaymentInfo six{.productId = "six", .cost = 6, .elementCount = 50000};
  const ProductPaymentInfo unknown{};
  // Twice the largest int is 4294967294, which no longer fits an int, so the sum has to be made in
  // 64 bits to reach 429496.
  const ProductPaymentInfo huge{.cost = 6, .elementCount = std::numeric_limits<int>::max()};
  const struct {
    const ProductPaymentInfo* product;
    AwardList rewards;
    std::int64_t total;
    const char *listPrice, *discount, *amount;
  } kCases[] = {
      {&six, {{kPropBean, 50000}, {kPropHorn, 100000}}, 10, "原价10元", "6.0折", "10万豆"},
      {&six, {}, 5, "原价5元", "12.0折", "5万豆"},  // a pack without rewards counts its beans alone
      {&six, {{kPropBean, 9999}}, 5, "原价5元", "12.0折", "5万豆"},
      {&unknown, {}, 0, "", "", "0万豆"},  // worth nothing: no list price, no discount
      {&unknown, {{kPropBean, 9999}}, 0, "", "", "0万豆"},
      {&huge, {{kPropBean, std::numeric_limits<int>::max()}}, 429496, "原价429496元", "0.0折", "429496万豆"},
  };
  for (const auto& test : kCases) {
    const shop::PackTexts texts = shop::packTexts(*test.product, {.gifts = test.rewards});
    EXPECT_EQ(texts.total, test.total) << test.amount;
    EXPECT_EQ(texts.listPrice, test.listPrice);
    EXPECT_EQ(texts.discount, test.discount);
    EXPECT_EQ(texts.amount, test.amount);
  }
}

// Amounts up to 1000 are written out, those above it up to 10000 are given in 千, and larger ones
// in 万. The limits belong to the lower step: 1000 stays "1000" and 10000 is "10千". Digits beyond
// those shown are cut, not rounded, so 12500 reads 1.2万.
TEST(CardTexts, ShortenTheBeansAndDoNotWrap) {
  const std::pair<std::int64_t, const char*> kAwards[] = {
      {0, "0"},
      {1000, "1000"},
      {1001, "1千"},
      {10000, "10千"},
      {10999, "1万"},
      {11000, "1万"},
      {12500, "1.2万"},
      {20000, "2万"},
      {620000, "62万"},
      {-5, "-5"},
      {kMost, "922337203685477.5万"},
  };
  for (const auto& [amount, text] : kAwards) EXPECT_EQ(shop::getAwardStr(amount), text) << amount;

  // A month counts 31 days: 20000 times 31 is 620000. Half the largest amount times 31 would
  // overflow, so the result is held at the largest.
  EXPECT_EQ(shop::monthBeans(20000), 620000);
  EXPECT_EQ(shop::monthBeans(kMost / 2), kMost);
  // Bean entries are added wherever they stand in the list, here 15000 + 5000, and the horns
  // between them are skipped.
  EXPECT_EQ(shop::dailyBeans({.award = {{kPropBean, 15000}, {kPropHorn, 3}, {kPropBean, 5000}}}), 20000);
  EXPECT_EQ(shop::dailyBeans({.award = {{kPropHorn, 3}}}), 0);
  // One bean past the largest int must come back as 2147483648, so the daily sum is 64 bits wide
  // although each entry is an int.
  const std::int64_t big = std::numeric_limits<int>::max();
  EXPECT_EQ(shop::dailyBeans({.award = {{kPropBean, std::numeric_limits<int>::max()}, {kPropBean, 1}}}), big + 1);

  // Whole ten thousands again, so 5000 beans read as 0, whereas a card without gifts gives an
  // empty text.
  EXPECT_EQ(shop::dailyCardRewardText({.gifts = {{kPropBean, 30000}}}), "3万豆");
  EXPECT_EQ(shop::dailyCardRewardText({.gifts = {{kPropBean, 5000}}}), "0万豆");
  EXPECT_EQ(shop::dailyCardRewardText({}), "");

  // Seconds turn into two-digit minutes and seconds: 300 is 5 minutes with 0 left. A negative time
  // is held at zero.
  EXPECT_EQ(shop::buyGiftTimeText(300), "05:00");
  EXPECT_EQ(shop::buyGiftTimeText(59), "00:59");
  EXPECT_EQ(shop::buyGiftTimeText(0), "00:00");
  EXPECT_EQ(shop::buyGiftTimeText(-61), "00:00");
}

// Two packs, as many as the super gift dialog needs to show its tiles. They differ in every field,
// so a value taken from the wrong pack is noticed.
const std::vector<KKGIFTINFO> kPacks{
    {.giftsId = "g6", .productId = "lumvarhd_dou6", .price = 10, .gifts = {{kPropBean, 40000}}},
    {.giftsId = "g12", .productId = "lumvarhd_dou12", .price = 20, .gifts = {{kPropBean, 80000}, {kPropHorn, 2}}}};

// What was heard, in order, as a line of words.
struct Steps : LMVEventWrapper {
  // Writes the word each time the event is raised. The listeners hold this and the bare pointer,
  // so the object must stay in place and the word must live as long as they do; string literals
  // do.
  template <class Payload>
  void note(Event<Payload> event, const char* word) {
    // An event without a payload calls its listener with no argument, so the lambda needs another
    // shape, and if constexpr compiles only the one that fits.
    if constexpr (std::is_void_v<Payload>) {
      addEventListener(event, [this, word] { add(word); });
    } else {
      addEventListener(event, [this, word](const Payload&) { add(word); });
    }
  }
  // The space goes before each word but the first, so two events in turn read "turned down ready"
  // and a repeated event shows as a repeated word.
  void add(const char* word) { line += (line.empty() ? "" : " ") + std::string(word); }
  std::string line;
};

class GiftOffersTest : public AppTest {
 protected:
  GiftOffersTest() {
    start();
    stockTheShop();
  }

  // The packs go both to the dialog and into the shop model, whose copy lets a test see that
  // showing the offer empties it. One frame runs before the return, so the caller can search and
  // tap at once.
  std::shared_ptr<LMVSuperGiftDialog> openSuperGift(int reason, const std::vector<KKGIFTINFO>& packs = kPacks) {
    getModel<LMVShopModel>().setDegradeInfo(packs);
    auto dialog = openView<LMVSuperGiftDialog>(LAYER::kControllerDialog);
    dialog->updateContent(packs, reason);
    player.frame();
    return dialog;
  }
};

TEST_F(GiftOffersTest, TheSuperGiftSellsEitherPackAsAGiftAndOnlyItsOwnButtonClosesIt) {
  // Made before the dialog opens, so that the purchase raised by the tap is heard.
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  const auto dialog = openSuperGift(LMVSuperGiftDialog::kLostBeans);
  EXPECT_TRUE(getModel<LMVShopModel>().getDegradeInfo().empty()) << "each list is offered once";
  EXPECT_TRUE(player.sees("10万豆"));
  EXPECT_TRUE(player.sees("原价20元"));
  EXPECT_TRUE(player.sees("6.0折"));
  // One report names both products, in the order of the packs and joined by "、".
  EXPECT_TRUE(javaPart.reported("任性超值礼包输豆符合条件自动强弹 goodsId = lumvarhd_dou6、lumvarhd_dou12"));

  // This is the second pack's tile, so the product, the gift id and the award checked next must
  // all come from kPacks[1].
  player.tap("bg/bg_supergift_item_di2.png");
  const LMVShopModel& shop = getModel<LMVShopModel>();
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou12"});
  EXPECT_EQ(shop.getGiftId(), "g12");
  EXPECT_TRUE(shop.getIsGiftPay() && shop.getNowIsGiftPay());
  EXPECT_EQ(shop.getGiftAward(), kPacks[1].gifts);
  EXPECT_TRUE(shop.getShopLocaltion().ends_with("SuperGiftDialog"));
  EXPECT_TRUE(dialog->isOnStage());

  // Neither the back key nor a tap near the screen's corner may dismiss the offer.
  player.back();
  player.tapAt({5, 5});
  EXPECT_TRUE(dialog->isOnStage());
  player.tap("close");
  EXPECT_FALSE(dialog->isOnStage());
}

TEST_F(GiftOffersTest, ASuperGiftWithoutTwoPacksShowsItsFrameAndSaysNothing) {
  // One pack is too few, so no tile is drawn and no report is sent. The close button must still be
  // there, since the back key does not dismiss this dialog.
  openSuperGift(LMVSuperGiftDialog::kLostBeans, {kPacks[0]});
  EXPECT_TRUE(player.sees("close"));
  EXPECT_FALSE(player.sees("bg/bg_supergift_item_di1.png"));
  EXPECT_FALSE(javaPart.reported("任性超值礼包输豆符合条件自动强弹 goodsId = lumvarhd_dou6"));
}

// The month card names what it gives each day only when it gives beans; a card of horns alone says nothing of it.
TEST_F(GiftOffersTest, TheMonthCardCaptionsItsBeansOnlyWhenItGivesThem) {
  for (const bool beans : {true, false}) {
    SCOPED_TRACE(beans ? "beans" : "horns");
    getModel<LMVShopModel>().setMonthCardInfo(
        {.endTime = "2027-01-28", .award = {{beans ? kPropBean : kPropHorn, beans ? 20000 : 1}}});
    const auto dialog = openView<LMVMonthCardDialog>(LAYER::kControllerDialog);
    player.wait(0.5f);
    EXPECT_EQ(player.sees("txt/txt_monthcard_daily.png"), beans);
    EXPECT_EQ(player.sees("txt/txt_monthcard_month.png"), beans);
    // Without this the captions of the beans card would still be on the stage in the round with
    // horns, where they must not be found.
    dialog->removeFromParent();
  }
}

// The state line, the cost of a card not yet active or the day an active card ends, stands clear above its buttons.
TEST_F(GiftOffersTest, TheMonthCardsStateLineStandsClearOfItsButtons) {
  // The line is the beginning of the state text and the button is the picture that belongs to the
  // same state: not active, active with the reward unclaimed, or active and claimed.
  struct Case {
    bool active, received;
    std::string_view line, button;
  };
  constexpr Case kCases[] = {
      {false, false, "消耗", "button/btn_common_paleyellow_big_ping.png"},
      {true, false, "您的月卡于", "baseRes/btn_common_paleyellow_mid.png"},
      {true, true, "您的月卡于", "button/btn_common_green_mid.png"},
  };
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    // The screen is turned before the dialog opens, so the dialog is built for that direction.
    turnScreen(direction);
    for (const Case& each : kCases) {
      SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(direction), each.active, each.received));
      getModel<LMVShopModel>().setMonthCardInfo(
          {.received = each.received, .active = each.active, .endTime = "2027-01-28", .award = {{kPropBean, 20000}}});
      const auto dialog = openView<LMVMonthCardDialog>(LAYER::kControllerDialog);
      player.wait(0.5f);
      const NodePtr button = player.find(each.button);
      std::shared_ptr<Label> line;
      // The label is known by how it begins, because the rest of its text varies with the card,
      // such as its end date.
      for (const auto& label : player.findAll<Label>()) {
        if (label->text().starts_with(each.line)) line = label;
      }
      // A missing node has to stop the test here, since the next check reads the boxes of both.
      ASSERT_TRUE(button && line);
      // Heights grow upwards, so the line's bottom less the button's top is the gap between them.
      // An overlap would make it negative.
      EXPECT_GE(line->worldBox().bottom() - button->worldBox().top(), 2.f);
      dialog->removeFromParent();
    }
  }
}

// The buy gift joins its reward to the beans with a plus sign, and shows no sign without a reward.
// The buy gift joins its reward to the beans with a plus sign; beans alone show no sign and stand where it would.
TEST_F(GiftOffersTest, TheBuyGiftShowsItsPlusOnlyBeforeAReward) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    // Where the plus stood in the round with a reward. That round must come first, because the
    // round of beans alone compares its tile with this place. It starts anew for each direction,
    // so a place measured in one is not used in the other.
    float middle = 0;
    for (const bool reward : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(direction), reward ? "with a reward" : "beans alone"));
      AwardList gifts;
      if (reward) gifts.push_back({kPropHorn, 2});
      getModel<LMVShopModel>().setBuyGiftInfo(
          {.productId = "lumvarhd_dou6", .cost = 6, .beans = 60000, .gifts = gifts});
      const auto dialog = openView<LMVBuyGiftDialog>(LAYER::kDialog);
      player.wait(0.5f);
      const NodePtr plus = player.find("icon/icon_buy_gift_plus.png");
      EXPECT_EQ(plus != nullptr, reward);
      if (plus) middle = plus->worldBox().centre().x;
      const auto tiles = player.findAll<Sprite>();
      // Beans and reward each stand on a tile with this same picture, so a reward makes two and
      // beans alone make one.
      const auto beans = std::ranges::count_if(
          tiles, [](const auto& tile) { return tile->picture() == "bg/bg_buy_gift_small_di.png"; });
      EXPECT_EQ(beans, reward ? 2 : 1);
      if (!reward) {
        const NodePtr tile = player.find("bg/bg_buy_gift_small_di.png");
        ASSERT_TRUE(tile);
        EXPECT_NEAR(tile->worldBox().centre().x, middle, 1.f);
      }
      dialog->removeFromParent();
    }
  }
}

TEST_F(GiftOffersTest, TheBuyGiftsSparklesBlinkAtTheButtonsEndsOffItsCaption) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    getModel<LMVShopModel>().setBuyGiftInfo({.productId = "lumvarhd_dou6", .cost = 6, .beans = 60000});
    const auto dialog = openView<LMVBuyGiftDialog>(LAYER::kDialog);
    // The waits add up: the sparkles are looked at 0.3, 1.2 and 2.4 seconds after opening, at
    // several moments of their blinking.
    for (const float step : {0.3f, 0.9f, 1.2f}) {
      player.wait(step);
      const NodePtr caption = player.find("6元 限时购买");
      ASSERT_TRUE(caption);
      // The count keeps the overlap check from passing on nothing, as it would if no sparkle were
      // found.
      int sparkles = 0;
      for (const auto& sprite : player.findAll<Sprite>()) {
        if (sprite->picture() != "action/shared/sparkle.png") continue;
        ++sparkles;
        EXPECT_FALSE(sprite->worldBox().intersects(caption->worldBox()));
      }
      EXPECT_EQ(sparkles, 2);
    }
    dialog->removeFromParent();
  }
}

// A purchase lets the table go on with "ready" alone. Without one, a bankrupt player is turned
// down, one who lost many beans simply goes on, and a degrade first looks for a cheaper room and
// turns the player down only when it moves to none.
TEST_F(GiftOffersTest, WhatTheTableHearsWhenTheSuperGiftClosesDependsOnTheReasonAndThePurchase) {
  samples::sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
  ownCoins(0);
  getModel<LMVUserModel>().setMygameInfo({.userId = getModel<LMVUserModel>().getMyUserId()});
  const auto room = [](int id, int minimum) {
    return PKROOM{.roomid = id, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel, .money_min = minimum};
  };
  // The player sits in room 2, which asks for 50000. 20000 beans fall short of that but suffice
  // for room 1, so the player can move down; 500 are too few for either, and 60000 are enough to
  // need no move.
  getModel<LMVRoomModel>().setListRoomInfo({room(1, 1000), room(2, 50000)});
  getModel<LMVRoomModel>().setCurrentRoomId(2);
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  // Within a reason, the rows without a purchase stand before the one with it. Nothing in the loop
  // clears the stored purchase, so in the other order the last check would find it still set.
  const struct {
    int reason;
    bool recharged;
    std::int64_t money;
    const char* heard;
  } kCases[] = {
      {LMVSuperGiftDialog::kBankrupt, false, 20000, "turned down"},
      {LMVSuperGiftDialog::kBankrupt, true, 20000, "ready"},
      {LMVSuperGiftDialog::kDegrade, false, 20000, "degrade"},  // a cheaper room takes the player
      {LMVSuperGiftDialog::kDegrade, false, 500, "turned down ready"},
      {LMVSuperGiftDialog::kDegrade, false, 60000, "turned down ready"},
      {LMVSuperGiftDialog::kDegrade, true, 20000, "ready"},
      {LMVSuperGiftDialog::kLostBeans, false, 20000, "ready"},
  };
  for (const auto& test : kCases) {
    // The money is set before the listeners exist, so nothing raised by that change gets into the
    // line.
    getModel<LMVUserModel>().updateMyMoney(test.money);
    Steps steps;
    steps.note(NTF_GAME_BANKRUPMONEY, "turned down");
    steps.note(EVT_DO_DEGRADE, "degrade");
    steps.note(NTF_SHOW_START, "ready");
    openSuperGift(test.reason);
    // The success event stands in for a finished payment, so no pack has to be tapped first.
    test.recharged ? dispatchEvent(NTF_RECHARGE_SUCCESS) : player.tap("close");
    EXPECT_EQ(steps.line, test.heard) << test.reason << " " << test.recharged << " " << test.money;
    EXPECT_EQ(getModel<LMVLocalStorageModel>().getTodayBuySuperGift(test.reason), test.recharged);
  }
}

// The daily card's frame stands clear of the screen's sides, and its gift and lantern flank the buy button in its row
// (upright they floated in the middle of the frame, with nothing beside them).
TEST_F(GiftOffersTest, TheDailyCardKeepsOffTheScreensSidesWithItsOrnamentsBesideTheButton) {
  getModel<LMVShopModel>().setLimitPurchaseList(
      {{.canBuy = true, .giftsId = "d", .productId = "lumvarhd_dou6", .gifts = {{kPropBean, 120000}}}});
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto dialog = LMVDailyCardDialog::create();
    appView->addTo(LAYER::kControllerDialog, dialog);
    player.wait(0.5f);
    // Each layout draws the frame from its own picture, so the search must name the one in use.
    const NodePtr frame =
        player.find(isPortraitLayout() ? "vertical/bg/bg_dailycard_bg_vertical.png" : "bg/bg_dailycard_bg.png");
    const NodePtr buy = player.find("buy");
    ASSERT_TRUE(frame && buy);
    EXPECT_GE(frame->worldBox().left(), 24.f);
    EXPECT_LE(frame->worldBox().right(), stage().size().width - 24.f);
    // The two checks together mean that the heights of ornament and button overlap somewhere;
    // their centres need not be level.
    for (const char* ornament : {"icon/icon_dailycard_box.png", "icon/icon_dailycard_dou_man.png"}) {
      const NodePtr shown = player.find(ornament);
      ASSERT_TRUE(shown) << ornament;
      EXPECT_LT(shown->worldBox().bottom(), buy->worldBox().top()) << ornament;
      EXPECT_GT(shown->worldBox().top(), buy->worldBox().bottom()) << ornament;
    }
    dialog->removeFromParent();
  }
}

// In the hall the next pop-up follows with or without a purchase, so the row of pop-ups does not
// stall. At the table an unpaid card turns the player down before play goes on, and a card the
// player opened leads to nothing further.
TEST_F(GiftOffersTest, WhatFollowsTheDailyCardDependsOnWhereItWasOpenedAndWhetherItSold) {
  getModel<LMVShopModel>().setLimitPurchaseList({{.canBuy = true, .giftsId = "d", .productId = "lumvarhd_dou6"}});
  const struct {
    int type;
    bool recharged;
    const char* heard;
  } kCases[] = {
      {LMVDailyCardDialog::kOpened, false, ""},
      {LMVDailyCardDialog::kHallPopUp, false, "next pop-up"},
      {LMVDailyCardDialog::kHallPopUp, true, "next pop-up"},
      {LMVDailyCardDialog::kAtTable, false, "turned down ready"},
      {LMVDailyCardDialog::kAtTable, true, "ready"},
  };
  for (const auto& test : kCases) {
    // The turn of the daily card among the hall's pop-ups.
    auto& popUps = getModel<LMVAutoPopModel>();
    // Six skips lead to the daily card only when counted from the beginning, so each case resets
    // the row first.
    popUps.resetPopInfo();
    for (int step = 0; step < 6; ++step) popUps.skipOneAutoPop();
    Steps steps;
    steps.note(NTF_AUTOSHOW_ACTIVITY, "next pop-up");
    steps.note(NTF_GAME_BANKRUPMONEY, "turned down");
    steps.note(NTF_SHOW_START, "ready");
    Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
    const auto dialog = LMVDailyCardDialog::create(test.type);
    appView->addTo(LAYER::kControllerDialog, dialog);
    player.frame();
    // Tapped even in the cases that end by closing: a purchase begun but not completed counts as
    // none.
    player.tap("buy");
    EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou6"});
    EXPECT_TRUE(dialog->isOnStage()) << "it waits for the purchase";
    test.recharged ? dispatchEvent(NTF_RECHARGE_SUCCESS) : player.tap("close");
    EXPECT_FALSE(dialog->isOnStage());
    EXPECT_EQ(steps.line, test.heard) << test.type << " " << test.recharged;
  }
}

}  // namespace
}  // namespace quorvel
