/*
 * Covers the week card at two levels: itemX, tierIndex, shownAmount and the parsing of a reply are
 * called directly, without an app, while the WeekCardTest cases run against a started one. Those
 * cases fill the model through offer(), show the dialog through open() and then act through
 * player. Results are read from the nodes on the stage, from the models and from Heard listeners.
 * A Heard counts only what is sent after it was made, so it stands before the step it watches.
 * Cases in one table share the app, so a later row starts from the models the earlier rows left.
 */
#include <limits>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/json.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "engine/scene/sprite.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "model/auto_pop_model.h"
#include "model/local_storage_model.h"
#include "model/shop_model.h"
#include "model/week_card_model.h"
#include "net/web/results/offers.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

using week_card::itemX;
using week_card::shownAmount;
using week_card::tierIndex;

// Figures follow from the id, so tier(2) costs 12, is the product lumvarhd_dou12 and carries the
// gift w2; tests find its buy button by the text 12元. A bought tier has seven claims left, and
// daily says that today's claim has been taken.
KKWEEKCARDINFO tier(int id, bool bought = false, bool daily = false) {
  return {.id = id,
          .productId = fmt::format("lumvarhd_dou{}", id * 6),
          .giftsId = fmt::format("w{}", id),
          .price = id * 6,
          .originalPrice = id * 12,
          .discount = "5",
          .firstChips = 60000,
          .dailyChips = 10000,
          .bought = bought,
          .daily = daily,
          .spare = bought ? 7 : 0};
}

TEST(WeekCardTiers, StandAroundTheMiddleAndShowNoMoreThanThree) {
  const struct {
    int n;
    // Holds at most three places, though the row is centred for all n. Four tiers stand 314 apart,
    // so the first is at -1.5 * 314 = -471, and the fourth has no entry here. Two tiers stand
    // wider, 420 apart.
    std::vector<float> xs;
  } kCases[] = {{1, {0}}, {2, {-210, 210}}, {3, {-314, 0, 314}}, {4, {-471, -157, 157}}, {5, {-628, -314, 0}}};
  for (const auto& test : kCases) {
    for (int i = 0; i < static_cast<int>(test.xs.size()); ++i) EXPECT_FLOAT_EQ(itemX(i, test.n), test.xs[i]) << test.n;
  }
}

TEST(WeekCardTiers, TakeThePicturesOfTheFirstTierForAnUnknownId) {
  // Ids 1 to 3 give id - 1; zero, a negative id and one beyond the last give 0.
  const std::pair<int, int> kCases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 0}, {7, 0}, {-2, 0}};
  for (const auto& [id, index] : kCases) EXPECT_EQ(tierIndex(id), index) << id;
}

TEST(WeekCardTiers, ShowTheFirstBeansOnlyWhileAHeldTierHasNotHadThem) {
  // The largest int twice over checks that the sum is made in 64 bits; added as int it would
  // overflow.
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    KKWEEKCARDINFO tier;
    std::int64_t amount;
  } kCases[] = {
      {{.firstChips = 60000, .dailyChips = 35000}, 35000},
      {{.firstChips = 60000, .dailyChips = 35000, .bought = true}, 95000},
      {{.firstChips = 60000, .dailyChips = 35000, .bought = true, .received = true}, 35000},
      {{.firstChips = kMost, .dailyChips = kMost, .bought = true}, 2 * static_cast<std::int64_t>(kMost)},
  };
  // A bought tier that has not received its first chips shows both amounts, 60000 + 35000 = 95000;
  // one not bought, or one that has received them, shows the daily 35000 alone.
  for (const auto& test : kCases) EXPECT_EQ(shownAmount(test.tier), test.amount);
  EXPECT_EQ(shownAmount(kCases[0].tier) / 10000, 3) << "the figure drops the rest";
}

TEST(WeekCardReply, IsOpenOnlyForTheBooleanTrue) {
  // The first entry names std::pair because the type of the list is deduced from it; the bare
  // braces after it give nothing to deduce from.
  for (const auto& [text, open] : {std::pair{R"({"code":0,"open":true})", true},
                                   {R"({"code":0,"open":1})", false},
                                   {R"({"code":0,"open":"true"})", false},
                                   {R"({"open":true,"list":[]})", true}}) {
    const JsonDocument reply(text);
    // The number 1 and the string "true" are not converted: a value of another type leaves open
    // false.
    const auto result = parseResult<LMVWeekCardInfoResult>(reply.root());
    EXPECT_EQ(result.open, open) << text;
    EXPECT_TRUE(result.succeeded()) << "a reply without a code succeeds";
  }
}

// GoogleTest makes a new fixture for every case, so each starts its own app, in landscape until it
// calls turnScreen().
class WeekCardTest : public AppTest {
 protected:
  // The models are there only once the app has started, so this comes before a helper can call
  // getModel().
  WeekCardTest() { start(); }

  static LMVWeekCardModel& model() { return getModel<LMVWeekCardModel>(); }
  static void offer(std::vector<KKWEEKCARDINFO> tiers) {
    model().setWeekCardOpen(true);
    model().setWeekCardInfos(std::move(tiers));
  }
  // The shared pointer keeps the dialog alive after it has left the stage, so a test can still ask
  // it isOnStage().
  std::shared_ptr<LMVWeekCardDialog> open(int type) {
    const auto dialog = openView<LMVWeekCardDialog>(LAYER::kControllerDialog, type);
    player.wait(1);
    return dialog;
  }
  // Only raises the count; a higher one stays as it is. A table that uses this must therefore list
  // its cases by rising popsToday.
  static void popTimesToday(int times) {
    auto& storage = getModel<LMVLocalStorageModel>();
    while (storage.getTodayWeekCardPop() < times) storage.addTodayWeekCardPop();
  }
  // Stands the hall's queue where it raises the week card's step.
  static void reachWeekCardStep() {
    auto& queue = getModel<LMVAutoPopModel>();
    // Starting over makes the five skips land on the same step wherever an earlier round left the
    // queue, so a test can call this more than once.
    queue.resetPopInfo();
    for (int step = 0; step <= 4; ++step) queue.skipOneAutoPop();
  }
};

// Upright the tiers keep their full size, two above one (or one above the other), apart from each other, every
// button lies in the window, and no discount tag comes near a button.
TEST_F(WeekCardTest, UprightTheTiersKeepTheirSizeAndEveryButtonIsInTheWindow) {
  turnScreen(SCREENDIR::kPortrait);
  for (const int tiers : {3, 2}) {
    std::vector<KKWEEKCARDINFO> offered;
    for (int id = 1; id <= tiers; ++id) offered.push_back(tier(id));
    offer(offered);
    const auto dialog = open(LMVWeekCardDialog::kOnRequest);
    const auto items = player.findAll<LMVWeekCardItem>();
    // Stops the test on a wrong number, since items[1] is read below without a further check.
    ASSERT_EQ(std::ssize(items), tiers);
    // Two tiers apart from each other on one line across stand one above the other.
    if (tiers == 2) {
      EXPECT_FLOAT_EQ(items[0]->worldBox().centre().x, items[1]->worldBox().centre().x);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The tiers are laid out anew upright, not scaled down, so the width on the stage must still
      // be the full 300.
      EXPECT_FLOAT_EQ(items[i]->worldBox().size.width, 300) << tiers << " tiers";
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        EXPECT_FALSE(items[i]->worldBox().intersects(items[j]->worldBox())) << i << " and " << j;
      }
    }
    const Rect window{{}, stage().size()};
    const auto buttons = player.findAll<Button>();
    for (const auto& each : buttons) {
      const Rect box = each->worldBox();
      // Only the centre must lie in the window, as that is enough to tap it; the close button
      // below is held to its left, right and top edges.
      EXPECT_TRUE(window.contains(box.centre())) << tiers << " tiers";
    }
    // A lower tier's discount tag keeps clear of the buy button above it (it touched the 12元 button).
    for (const auto& badge : player.findAll<Sprite>()) {
      if (badge->picture() != "bg/bg_weekcard_discount.png") continue;
      const Rect tag = badge->worldBox();
      // The tag's box made 6 higher at its top, y running upwards, so a button less than 6 above
      // the tag already counts as touching.
      const Rect room{tag.left(), tag.bottom(), tag.size.width, tag.size.height + 6};
      for (const auto& each : buttons) EXPECT_FALSE(room.intersects(each->worldBox())) << tiers << " tiers";
    }
    const NodePtr close = player.find("button/btn_weekcard_close.png");
    ASSERT_TRUE(close);
    const Rect box = close->worldBox();
    EXPECT_TRUE(box.left() >= 0 && box.right() <= window.right() && box.top() <= window.top()) << tiers << " tiers";
    // findAll() is given no dialog to search in, so this one has to go before the next round, or
    // its three items would be counted with the two.
    dialog->removeFromParent();
    player.wait(0.5f);
  }
}

TEST_F(WeekCardTest, PopsUpTwiceADayUnlessAHeldTierWaitsForItsClaim) {
  // With the card open, the last held tier decides: unclaimed today it pops up even after five
  // times, claimed it does not. With no tier held, the day's count must be below 2.
  const struct {
    bool open;
    std::vector<KKWEEKCARDINFO> tiers;
    int popsToday;
    bool pops;
  } kCases[] = {
      {false, {tier(1)}, 0, false},
      {true, {tier(1), tier(2)}, 0, true},
      {true, {tier(1, true, true)}, 0, false},
      {true, {tier(1), tier(2)}, 1, true},
      {true, {tier(1), tier(2)}, 2, false},
      {true, {tier(1, true, false)}, 5, true},
      {true, {tier(1, true, true), tier(2, true, false)}, 5, true},  // the last held tier counts
      {true, {tier(1, true, false), tier(2, true, true)}, 5, false},
      {true, {}, 5, false},
  };
  for (const auto& test : kCases) {
    popTimesToday(test.popsToday);
    model().setWeekCardOpen(test.open);
    model().setWeekCardInfos(test.tiers);
    EXPECT_EQ(model().canPop(), test.pops) << test.tiers.size() << " tiers, " << test.popsToday << " pop-ups";
  }
}

TEST_F(WeekCardTest, AClaimIsNotedOnTheFirstTierOfThatId) {
  // Two tiers share id 2, and only the first of them may lose a claim: its spare goes from 7 to 6
  // while the other keeps 7.
  offer({tier(1, true), tier(2, true), tier(2, true)});
  model().updateWeekCardInfo(2);
  // No tier has this id, so nothing may change.
  model().updateWeekCardInfo(9);
  const std::vector<KKWEEKCARDINFO> tiers = model().getWeekCardInfos();
  EXPECT_FALSE(tiers[0].daily);
  EXPECT_TRUE(tiers[1].daily && tiers[1].received);
  EXPECT_EQ(tiers[1].spare, 6);
  EXPECT_EQ(tiers[2].spare, 7);
}

TEST_F(WeekCardTest, FiveTiersShowTheFirstThreeAndAnUnknownIdLooksLikeTheFirstTier) {
  // The first three ids are 7, 2 and 3. The 7 borrows the picture of tier 1, which gives the three
  // backgrounds below; the last two tiers are cut off.
  offer({tier(7), tier(2), tier(3), tier(1), tier(2)});
  open(LMVWeekCardDialog::kOnRequest);
  const auto items = player.findAll<LMVWeekCardItem>();
  ASSERT_EQ(items.size(), 3u);
  std::vector<std::string> backgrounds;
  for (const auto& item : items) {
    for (const NodePtr& child : item->children()) {
      // Looks at direct children only, so a sprite deeper inside an item does not join the list.
      if (const auto picture = std::dynamic_pointer_cast<Sprite>(child)) backgrounds.push_back(picture->picture());
    }
  }
  // The order in which the items are found is not what is tested.
  std::ranges::sort(backgrounds);
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"bg/bg_weekcard_item_1.png", "bg/bg_weekcard_item_2.png",
                                                   "bg/bg_weekcard_item_3.png"}));
}

TEST_F(WeekCardTest, ADiscountWithADecimalStaysOnItsBadge) {
  KKWEEKCARDINFO third = tier(3);
  third.discount = "3.3";
  offer({tier(1), tier(2), third});
  open(LMVWeekCardDialog::kOnRequest);
  // The other two tiers have the discount 5, so this text belongs to the third tier's badge alone.
  const NodePtr number = player.find("3.3");
  ASSERT_TRUE(number && number->parent());
  const Rect badge = number->parent()->worldBox();
  for (const NodePtr& label : number->parent()->children()) {
    const Rect box = label->worldBox();
    EXPECT_LE(box.right(), badge.right()) << "it runs " << box.right() - badge.right() << " past the badge";
    EXPECT_GE(box.left(), badge.left());
  }
}

// The discount, written 78 across its badge, stands in the middle of the badge's face: a plain tag left its left
// third empty beside the words.
TEST_F(WeekCardTest, ADiscountStandsInTheMiddleOfItsBadgesFace) {
  const std::optional<Image> picture = Image::decode(files::read("bg/bg_weekcard_discount.png").value_or(""));
  ASSERT_TRUE(picture);
  // The face: the columns painted over most of the badge's height.
  int first = -1, last = -1;
  for (int x = 0; x < picture->width; ++x) {
    int painted = 0;
    // Only nearly opaque pixels count as painted, which keeps soft edges and shadows out of the
    // face.
    for (int y = 0; y < picture->height; ++y) painted += picture->at(x, y).a > 200 ? 1 : 0;
    if (painted < picture->height * 0.8) continue;
    if (first < 0) first = x;
    last = x;
  }
  ASSERT_GE(first, 0);
  offer({tier(1), tier(2)});
  open(LMVWeekCardDialog::kOnRequest);
  const NodePtr number = player.find(tier(1).discount);
  ASSERT_TRUE(number && number->parent());
  const Rect badge = number->parent()->worldBox();
  // Starts turned inside out, so the first label sets both ends and the others can only widen the
  // span.
  float left = badge.right(), right = badge.left();
  for (const NodePtr& label : number->parent()->children()) {
    left = std::min(left, label->worldBox().left());
    right = std::max(right, label->worldBox().right());
  }
  const float scale = badge.size.width / static_cast<float>(picture->width);
  // The last column is painted up to last + 1: columns 10 to 29 have their middle at (10 + 29 + 1)
  // / 2 = 20. The scale then turns picture columns into stage units.
  const float face = badge.left() + static_cast<float>(first + last + 1) / 2 * scale;
  EXPECT_NEAR((left + right) / 2, face, 0.04f * badge.size.width);
}

TEST_F(WeekCardTest, WithoutTiersTheDialogAsksForThemInSilence) {
  const Heard<std::optional<int>> asked(EVT_GET_WEEK_CARD_INFO);
  model().setWeekCardOpen(true);
  open(LMVWeekCardDialog::kOnRequest);
  // Exactly one request goes out, and it carries 0, not an empty optional.
  EXPECT_EQ(asked.payloads, (std::vector<std::optional<int>>{0}));
  EXPECT_TRUE(player.findAll<LMVWeekCardItem>().empty());
  EXPECT_TRUE(model().getWeekCardShow());
}

TEST_F(WeekCardTest, OnlyItsOwnCloseButtonClosesIt) {
  offer({tier(1)});
  const auto dialog = open(LMVWeekCardDialog::kOnRequest);
  player.back();
  player.tapAt({20, 20});
  // Gives a dialog that had wrongly begun to close the time to leave the stage before the check.
  player.wait(1);
  EXPECT_TRUE(dialog->isOnStage());
  player.tap("close");
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_FALSE(model().getWeekCardShow());
}

TEST_F(WeekCardTest, WhatFollowsTheClosingDependsOnWhoOpenedItAndHow) {
  enum How { kCloseButton, kRecharge, kHandEnded };
  const struct {
    int type;
    How how;
    // How often each event is expected. From the pop-ups, both ways of closing move the queue on;
    // after a bankruptcy all three send NTF_SHOW_START, and only the close button also sends
    // NTF_GAME_BANKRUPMONEY. On request, nobody is told.
    int turnedDown, ready, queueMoved;
  } kCases[] = {
      {LMVWeekCardDialog::kOnRequest, kCloseButton, 0, 0, 0},
      {LMVWeekCardDialog::kFromPopUps, kCloseButton, 0, 0, 1},
      {LMVWeekCardDialog::kFromPopUps, kRecharge, 0, 0, 1},
      {LMVWeekCardDialog::kAfterBankruptcy, kCloseButton, 1, 1, 0},
      {LMVWeekCardDialog::kAfterBankruptcy, kRecharge, 0, 1, 0},
      {LMVWeekCardDialog::kAfterBankruptcy, kHandEnded, 0, 1, 0},
  };
  offer({tier(1)});
  for (const auto& test : kCases) {
    // Gives every case the same start, so the step that the queue raises next, heard as
    // NTF_CHECK_VERSION, does not depend on the cases before it.
    getModel<LMVAutoPopModel>().resetPopInfo();
    const Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
    const Heard<int> ready(NTF_SHOW_START);
    const Heard<> queueMoved(NTF_CHECK_VERSION);
    const auto dialog = open(test.type);
    if (test.how == kCloseButton) player.tap("close");
    if (test.how == kRecharge) dispatchEvent(NTF_RECHARGE_SUCCESS);
    if (test.how == kHandEnded) dispatchEvent(NTF_CLOSE_WEEKCARD);
    EXPECT_FALSE(dialog->isOnStage());
    const std::string which = fmt::format("type {}, way {}", test.type, static_cast<int>(test.how));
    EXPECT_EQ(turnedDown.count(), test.turnedDown) << which;
    EXPECT_EQ(ready.count(), test.ready) << which;
    EXPECT_EQ(queueMoved.count(), test.queueMoved) << which;
  }
}

TEST_F(WeekCardTest, BuyingATierSendsItsGiftWithItsProduct) {
  offer({tier(1), tier(2)});
  const Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  open(LMVWeekCardDialog::kOnRequest);
  player.tap("12元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou12"});
  const LMVShopModel& shop = getModel<LMVShopModel>();
  // The gift is read from the shop model, not from the purchase event, so both must agree on the
  // tier that was tapped.
  EXPECT_TRUE(shop.getIsGiftPay());
  EXPECT_EQ(shop.getGiftId(), "w2");
  EXPECT_TRUE(shop.getShopLocaltion().ends_with(LMVWeekCardDialog::kName));
}

TEST_F(WeekCardTest, AHeldTierWithoutClaimsLeftAsksForNothing) {
  KKWEEKCARDINFO spent = tier(1, true);
  // daily stays false, so it is the lack of claims alone that makes the tap below answer with a
  // message and send no request.
  spent.spare = 0;
  offer({spent, tier(2)});
  const Heard<int> claimed(EVT_GET_WEEK_CARD_REWARD);
  const Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  open(LMVWeekCardDialog::kOnRequest);
  EXPECT_TRUE(player.sees("还可领0次"));
  player.tap("领 取");
  EXPECT_TRUE(player.sees("您今天已经领取过了"));
  EXPECT_EQ(claimed.count(), 0);
  player.tap("12元");
  EXPECT_EQ(bought.count(), 0) << "another tier is not sold while one is held";
}

TEST_F(WeekCardTest, ItsTurnInTheQueueOpensItAndPassesOverTheDailyCard) {
  const Heard<> dailyCard(NTF_AUTOSHOW_DAILYCARD);
  const Heard<> activity(NTF_AUTOSHOW_ACTIVITY);
  offer({tier(1)});
  // Leaves room for one more pop-up today: the first round below raises the count to 2, and the
  // second finds it used up.
  popTimesToday(1);
  reachWeekCardStep();
  dispatchEvent(NTF_AUTOSHOW_WEEKCARD);
  player.wait(1);
  ASSERT_TRUE(player.find<LMVWeekCardDialog>());
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getTodayWeekCardPop(), 2);
  EXPECT_EQ(activity.count(), 0) << "the queue waits for the dialog";
  player.tap("close");
  EXPECT_EQ(dailyCard.count(), 0);
  EXPECT_EQ(activity.count(), 1);

  // The count is now 2 and no tier is held, so the week card gives way and the daily card gets the
  // turn that an opened dialog takes from it.
  reachWeekCardStep();
  dispatchEvent(NTF_AUTOSHOW_WEEKCARD);
  player.wait(1);
  EXPECT_FALSE(player.find<LMVWeekCardDialog>()) << "twice a day";
  EXPECT_EQ(dailyCard.count(), 1);
}

}  // namespace
}  // namespace quorvel
