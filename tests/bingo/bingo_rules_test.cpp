/*
 * Checks the bingo board's texts, price arithmetic and positions as plain functions, with no
 * stage, models or server. The text tests cover shortened amounts, products beyond 32 bits and the
 * wording of labels. The layout tests pin coordinates, so a changed spacing has to be changed here
 * as well.
 */
#include <gtest/gtest.h>

#include "app/util/props.h"
#include "minigames/bingo/dizir_layout.h"
#include "minigames/bingo/dizir_text.h"
#include "model/records/bingo.h"

namespace quorvel {
namespace {

TEST(BingoText, AmountsGoIntoTenThousandsFromTenThousandOn) {
  // From 10000 on, one decimal is kept, rounded and dropped when it is zero: 8589934590 is
  // 858993.459万 and gives 858993.5万, while 120000 gives 12万.
  const struct {
    std::int64_t amount;
    const char* text;
  } kCases[] = {{0, "0"},
                {9999, "9999"},
                {10000, "1万"},
                {12345, "1.2万"},
                {15000, "1.5万"},
                {120000, "12万"},
                {4294967295, "429496.7万"},
                {8589934590, "858993.5万"}};
  for (const auto& test : kCases) EXPECT_EQ(util::formatNumber(test.amount), test.text) << test.amount;
}

TEST(BingoText, ProductsOfServerNumbersDoNotOverflow) {
  EXPECT_EQ(dizir::times(2'147'483'647, 10), 21'474'836'470);
  // The product is taken before it is shortened: 2000000000 x 5 is 10000000000, or 1000000万.
  EXPECT_EQ(dizir::cellAmount(2'000'000'000, 5), "x1000000万");
  EXPECT_EQ(dizir::cellAmount(1500, 10), "x1.5万");
  // Holding exactly the price is enough, and a price of 0 is met with nothing held. The last row's
  // price is 2 to the power of 32, which 32 bits would reduce to 0 and so to a free light.
  const struct {
    std::int64_t held;
    int cost, multiple;
    bool enough;
  } kCases[] = {
      {50, 10, 5, true},
      {49, 10, 5, false},
      {0, 0, 5, true},
      // In 32 bits the price would wrap round to a small negative number.
      {120, 2'147'483'647, 2, false},
      {120, 1'073'741'824, 4, false},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(dizir::isEnough(test.held, test.cost, test.multiple), test.enough)
        << test.held << " for " << test.cost << " x " << test.multiple;
  }
}

TEST(BingoText, ATypeIsLabelledByItsPriceElseItsCountdownElseFree) {
  const auto board = [](int costProp, int cost, int timeLeft) {
    KKBENKOINFO info;
    info.costPropId = costProp, info.costCount = cost, info.timeLeft = timeLeft;
    return info;
  };
  // A price hides a running countdown, as the row with both 10 and 3725 shows. Minutes run past 59
  // without hours: 3725 seconds are 62 x 60 + 5, hence 62:05. A negative time counts as none.
  const struct {
    KKBENKOINFO board;
    int multiple;
    std::string label;
  } kCases[] = {
      {board(0, 0, 0), 1, "免费"},
      {board(0, 0, -1), 1, "免费"},
      {board(0, 0, 3725), 1, "62:05"},
      {board(0, 0, 59), 1, "00:59"},
      {board(2002, 10, 3725), 5, "50" + config::getPropName(2002) + "/次"},
      {board(2003, 2'147'483'647, 0), 10, "21474836470" + config::getPropName(2003) + "/次"},
  };
  for (const auto& test : kCases) EXPECT_EQ(dizir::typeLabel(test.board, test.multiple), test.label);
}

TEST(BingoText, TheBoxChooserAndItsConfirmation) {
  EXPECT_EQ(dizir::boxMultipleName(1), "普通");
  EXPECT_EQ(dizir::boxMultipleName(5), "5倍");
  EXPECT_EQ(dizir::energyText(0), "不消耗能量值");
  EXPECT_EQ(dizir::energyText(30), "消耗30能量值");
  // The sentence joins the multiple's name and the energy text checked above, so multiple 1
  // appears by its word and not as a number.
  EXPECT_EQ(dizir::confirmText(5, 30), "确定使用5倍领取，消耗30能量值领取宝箱奖励吗？领取后无法再使用其他倍率领取。");
  EXPECT_EQ(dizir::confirmText(1, 0), "确定使用普通领取，不消耗能量值领取宝箱奖励吗？领取后无法再使用其他倍率领取。");
}

TEST(BingoLayout, RowsAreCentredAndBoxesSpreadFromTheMiddle) {
  // Neighbours are 122 apart around 0, so the first of five lies at -2 x 122 = -244.
  const std::vector<float> cells{dizir::cellX(0, 5), dizir::cellX(1, 5), dizir::cellX(2, 5), dizir::cellX(3, 5),
                                 dizir::cellX(4, 5)};
  EXPECT_EQ(cells, (std::vector<float>{-244, -122, 0, 122, 244}));
  // A segment sits midway between two cells, (-244 - 122) / 2 = -183, so five cells have four.
  const std::vector<float> segments{dizir::segmentX(0, 5), dizir::segmentX(1, 5), dizir::segmentX(2, 5),
                                    dizir::segmentX(3, 5)};
  EXPECT_EQ(segments, (std::vector<float>{-183, -61, 61, 183}));
  EXPECT_EQ(dizir::cellX(0, 1), 0);
  EXPECT_EQ(dizir::rowY(0), 180);
  EXPECT_EQ(dizir::rowY(2), -20);
  EXPECT_EQ(dizir::boxAt(0, 3), (Point{-180, -155}));
  EXPECT_EQ(dizir::boxAt(2, 3), (Point{180, -155}));
  EXPECT_EQ(dizir::boxAt(0, 1), (Point{0, -155}));
  EXPECT_EQ(dizir::multipleAt(2), (Point{420, -20}));
  EXPECT_EQ(dizir::typeX(2), 50);
}

TEST(BingoLayout, TheSparkleOfALineFliesToTheBoxItEarned) {
  EXPECT_EQ(dizir::flightStart(2), (Point{0, 80}));
  EXPECT_EQ(dizir::flightTarget(1, 3), (Point{-180, -140}));
  EXPECT_EQ(dizir::flightTarget(2, 3), (Point{0, -140}));
  EXPECT_EQ(dizir::flightTarget(1, 1), (Point{0, -140}));
}

TEST(BingoLayout, RewardsFillTheStripOrScroll) {
  // The numbers fit items 110 wide: three leave 560 - 330 = 230, shared by four gaps of 57.5. Six
  // keep the least gap of 20 and widen the strip to 6 x 110 + 7 x 20 = 800.
  const dizir::RewardStrip three = dizir::rewardStrip(3);
  EXPECT_FLOAT_EQ(three.gap, 57.5f);
  EXPECT_EQ(three.centres, (std::vector<float>{112.5f, 280, 447.5f}));
  EXPECT_FLOAT_EQ(three.width, 560);
  const dizir::RewardStrip six = dizir::rewardStrip(6);
  EXPECT_FLOAT_EQ(six.gap, 20);
  EXPECT_FLOAT_EQ(six.width, 800);
  // Five leave 10 between them, less than the least gap.
  EXPECT_FLOAT_EQ(dizir::rewardStrip(5).gap, 20);
  EXPECT_TRUE(dizir::rewardStrip(0).centres.empty());

  // Here the gaps lie between items only: 3 x 150 + 2 x 30 = 510. An empty row is 0 wide, where
  // the same sum would give -30.
  const dizir::AwardRow row = dizir::awardRow(3);
  EXPECT_FLOAT_EQ(row.width, 510);
  EXPECT_EQ(row.centres, (std::vector<float>{75, 255, 435}));
  EXPECT_FLOAT_EQ(dizir::awardRow(1).width, 150);
  EXPECT_FLOAT_EQ(dizir::awardRow(0).width, 0);
}

}  // namespace
}  // namespace quorvel
