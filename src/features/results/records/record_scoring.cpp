/*
 * Lays out how a won hand was scored, once for each orientation. patternLines gives each pattern a
 * row and a column, and addPoints draws them below the hu-xi and the tun and returns the rows
 * used, from which the space below is worked out. The text goes on a sheet hung from the top of
 * its well, so that shrinkToFit can scale it, once filled, without moving its top edge. Lying
 * down, the sheet holds everything; upright it holds just the points, and the totals and the score
 * keep their size.
 */
#include "features/results/records/record_scoring.h"

#include <fmt/core.h>

#include "engine/text/digit_strip.h"
#include "features/results/records/record_pieces.h"
#include "table/views/cards/card.h"

namespace quorvel::records {
namespace {

using util::GetSpriteFromFile;

// A pattern of a kind not listed here is written without a unit.
enum PatternKind : int { kTun = 0, kXi = 2, kDeng = 3 };
enum HandType : int { kHeavenly = 1, kEarthly = 2 };

constexpr Colour kTextColour{132, 69, 31};
constexpr const char* kTotalFont = "fonts/fnt_lmv_red.fnt";

// Two columns of text.
struct Columns {
  float left, right, end;
  float pitch;
};

// size() counts bytes. At three bytes a character in UTF-8, four Chinese characters make 12 and
// are short, while five make 15 and are long.
bool isLong(const KKREASONWINTYPE& pattern) { return pattern.name.size() > 14; }

std::string textOf(const KKREASONWINTYPE& pattern, PLAYTYPE playType) {
  const char* unit = "";
  if (pattern.kind == kTun) unit = playType == PLAYTYPE::kQuorvel ? "舵" : "囤";
  if (pattern.kind == kXi) unit = "息";
  if (pattern.kind == kDeng) unit = "等";
  return fmt::format("{}:{}{}", pattern.name, pattern.value, unit);
}

bool countsTun(const KKGAMERESULT& hand) { return hand.playtype != PLAYTYPE::kYueyang; }

void addText(Node& panel, const std::string& text, Point topLeft, float width, Colour colour = kTextColour) {
  panel.add(fitted(util::GetZyLabel(26, text, colour), width), {.at = topLeft, .anchor = anchor::kTopLeft});
}

// The hu-xi and the tun at `top`, and the patterns from `patternsTop` down. Returns how many rows those take.
int addPoints(Node& panel, const KKGAMERESULT& hand, const Columns& columns, float top, float patternsTop) {
  // The left column stops 6 short of the right one: lying down it has 178 - 12 - 6 = 160, and the
  // right one 306 - 178 = 128.
  const float leftWidth = columns.right - columns.left - 6, rightWidth = columns.end - columns.right;
  addText(panel, fmt::format("总胡息:{}", hand.accrual), {columns.left, top}, leftWidth);
  if (countsTun(hand)) addText(panel, fmt::format("囤数:{}", hand.base_tun), {columns.right, top}, rightWidth);

  int rows = 0;
  for (const PatternLine& line : patternLines(hand)) {
    const Point at{line.column == 0 ? columns.left : columns.right,
                   patternsTop - columns.pitch * static_cast<float>(line.row)};
    addText(panel, line.text, at, line.wholeRow || line.column == 1 ? columns.end - at.x : leftWidth);
    // The long line may come early in the list although it has the last row, so the highest row is
    // kept rather than the latest.
    rows = std::max(rows, line.row + 1);
  }
  return rows;
}

void addTotals(Node& panel, const KKGAMERESULT& hand, Point fan, Point tun, float width) {
  addText(panel, fmt::format("番数:{}", hand.total_fan), fan, width, kScoreColour);
  if (countsTun(hand)) addText(panel, fmt::format("总囤数:{}", hand.total_tun), tun, width, kScoreColour);
}

// The mark of a heavenly or an earthly hand, and the cards that were turned up.
std::vector<NodePtr> extrasOf(const KKGAMERESULT& hand) {
  std::vector<NodePtr> extras;
  if (hand.type == kHeavenly) extras.push_back(scaled(GetSpriteFromFile("bg/bg_result_tian_hu.png"), 0.7f));
  if (hand.type == kEarthly) extras.push_back(scaled(GetSpriteFromFile("bg/bg_result_di_hu.png"), 0.7f));
  // This goes by the order of the enumerators: a play type moved into or out of the range gains or
  // loses its turned cards.
  if (hand.playtype < PLAYTYPE::kYongzhou || hand.playtype > PLAYTYPE::kQuorvel) return extras;

  const CardIds& turned = hand.fanxing.turnedCards;
  // A zero ends the cards early. The caption goes in with the first card, so a hand without any
  // has no caption either.
  for (auto card = turned.begin(); card != turned.end() && *card != 0; ++card) {
    if (card == turned.begin()) extras.push_back(util::GetZyLabel(28, "翻醒:", oriented(kResultCream, kTextColour)));
    if (const NodePtr view = LMVCard::create(*card, CardLook::kTable)) extras.push_back(scaled(view, 0.85f));
  }
  return extras;
}

// Text that would run out of the foot of its panel shrinks towards the top.
void shrinkToFit(Node& sheet, float bottom) {
  constexpr float kFoot = 2;
  // The content reaches from the top down to `bottom` and has to fit in the height less kFoot. In
  // the upright well, 134 high, three rows of patterns end at 95 - 93 = 2 and keep their size;
  // four end at -29 and are scaled by 132 / 163, about 0.81.
  if (bottom < kFoot) sheet.setScale((sheet.height() - kFoot) / (sheet.height() - bottom));
}

NodePtr addSheet(Node& panel) {
  return panel.add(Node::create(panel.size()), {.at = panel.size().at(0.5f, 1), .anchor = anchor::kTop});
}

}  // namespace

// `place` counts just the names that share rows, so the long one leaves no hole among them. With
// five patterns, one of them long, the others fill rows 0 and 1 and the long one gets row 5 / 2 =
// 2; with four, the three others also take two rows, and 4 / 2 is 2 again. Two or more long names
// are placed like short ones.
std::vector<PatternLine> patternLines(const KKGAMERESULT& hand) {
  const bool oneIsLong = std::ranges::count_if(hand.mt_list, isLong) == 1;
  std::vector<PatternLine> lines;
  int place = 0;
  for (const KKREASONWINTYPE& pattern : hand.mt_list) {
    const std::string text = textOf(pattern, hand.playtype);
    if (oneIsLong && isLong(pattern)) {
      lines.push_back({text, static_cast<int>(hand.mt_list.size()) / 2, 0, true});
    } else {
      lines.push_back({text, place / 2, place % 2});
      ++place;
    }
  }
  return lines;
}

void initResultInfo(Node& row, const KKGAMERESULT& hand) {
  constexpr Columns kColumns{12, 178, 306, 36};
  const NodePtr sheet = addSheet(*addWell(row, {630, 21, 314, 288}));
  const float middle = sheet->width() / 2;
  const auto addRule = [&](float y) {
    sheet->add(GetSpriteFromFile("bg/bg_record_line.png"), {.at = {middle, y}})->setScaleX(2);
  };

  float y = 232;
  addRule(y);
  if (const int rows = addPoints(*sheet, hand, kColumns, 273, y - 10); rows > 0) {
    // Two rows bring the rule from 232 down to 232 - 84 = 148. Without patterns there is no second
    // rule, and the totals follow the first.
    y -= kColumns.pitch * static_cast<float>(rows) + 12;
    addRule(y);
  }
  addTotals(*sheet, hand, {kColumns.left, y - 10}, {kColumns.right, y - 10}, kColumns.end - kColumns.right);

  const auto band =
      sheet->add(GetSpriteFromFile("bg/bg_record_back.png"), {.at = {middle, y - 51}, .anchor = anchor::kTop});
  std::vector<NodePtr> total{GetSpriteFromFile("txt/txt_result_totoal_score.png"),
                             DigitStrip::create(std::to_string(hand.total_mult), "num/num_yellow.png", {21, 31}, '0'),
                             GetSpriteFromFile("txt/txt_result_total_mult.png")};
  for (const NodePtr& extra : extrasOf(hand)) total.push_back(extra);
  band->add(fitted(inRow(total, 5), band->width() - 12), {.at = band->centre()});
  shrinkToFit(*sheet, band->boundingBox().bottom() - 4);
}

void initResultInfoVertical(Node& row, const KKGAMERESULT& hand) {
  constexpr Columns kColumns{140, 300, 432, 31};
  const NodePtr panel = addWell(row, {164, 18, 438, 134});
  const NodePtr sheet = addSheet(*panel);
  // addPoints is called for the argument, so the sheet is filled before it is scaled.
  shrinkToFit(*sheet, 95 - kColumns.pitch * static_cast<float>(addPoints(*sheet, hand, kColumns, 126, 95)));
  // The totals go on the panel, out of reach of the sheet's scale. They take x = 12 to 120, left
  // of the divider at 125 and of the patterns, which start at 140.
  addTotals(*panel, hand, {12, 110}, {12, 55}, 108);
  panel->add(divider(118), {.at = {125, 67}});

  row.add(styledLabel(kTotalFont, "本局分数"), {.at = {83, 115}, .scale = 0.72f});
  row.add(styledLabel(kTotalFont, std::to_string(hand.total_mult)), {.at = {83, 83}});
  row.add(fitted(inRow(extrasOf(hand), 2), 132), {.at = {83, 40}});
}

}  // namespace quorvel::records
