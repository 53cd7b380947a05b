/*
 * Lays out the score of a hand from top to bottom. y_ is the running lower edge: it starts below
 * the headline and falls as lines, separators and rows are added, and at the end it gives the
 * height by which the sheet is scaled. One rule set has its own shorter arrangement; the others
 * share addResultInfo. The texts are built by free functions, which leave out what a rule set does
 * not count.
 */
#include "features/results/score_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "rules/scoring.h"
#include "table/views/cards/winning_hand.h"
#include "widgets/result_pieces.h"

namespace quorvel {

struct ScoreSheet::Layout {
  static const Layout kTall, kWide;

  std::size_t columns;
  float left, columnPitch;
  float height;  // From the origin to the foot of the panel.
  bool wide;
};

// Two columns, beginning at -163 and 9.
const ScoreSheet::Layout ScoreSheet::Layout::kTall{2, -163, 172, 332, false};
// Three columns, beginning at -278, -96 and 86.
const ScoreSheet::Layout ScoreSheet::Layout::kWide{3, -278, 182, 266, true};

namespace {

constexpr int kPatternNameOnly = -1;
constexpr float kLinePitch = 36, kTextSize = 24, kTotalSize = 26;

bool isPlaying(PLAYTYPE playType) { return appModel->getPlayType() == playType; }

// What the rule set calls a tun.
const char* tunWord(PLAYTYPE playType) {
  if (playType == PLAYTYPE::kShaoyang) return "等";
  return playType == PLAYTYPE::kQuorvel ? "舵" : "囤";
}

std::string patternText(const KKREASONWINTYPE& pattern, PLAYTYPE playType) {
  if (pattern.kind == kPatternMultiple) return fmt::format("{}：{}番", pattern.name, pattern.value);
  if (pattern.kind == kPatternHuXi) return fmt::format("{}：{}息", pattern.name, pattern.value);
  // Under this rule set just multiples and hu-xi are written out; other kinds give an empty text.
  if (isPlaying(PLAYTYPE::kXiangxiang)) return "";
  if (pattern.kind == kPatternExtraTun) return fmt::format("{}：+{}等", pattern.name, pattern.value);
  if (pattern.kind == kPatternTun) {
    return fmt::format("{}：+{}{}", pattern.name, pattern.value, playType == PLAYTYPE::kQuorvel ? "舵" : "囤");
  }
  return pattern.kind == kPatternNameOnly ? pattern.name : "";
}

std::vector<std::string> patternTexts(const KKGAMERESULT& result) {
  // An empty text between others keeps its cell in the grid, but those at the end are dropped, as
  // they would open blank lines. If nothing is left, addResultInfo leaves out the whole block with
  // its separator.
  std::vector<std::string> texts;
  for (const KKREASONWINTYPE& pattern : result.mt_list) texts.push_back(patternText(pattern, result.playtype));
  while (!texts.empty() && texts.back().empty()) texts.pop_back();
  return texts;
}

std::vector<std::string> factTexts(const KKGAMERESULT& result) {
  std::vector<std::string> texts;
  if (appModel->getRoomType() == ROOMTYPE::kMatched) {
    texts = {fmt::format("门票：{}", result.cost), fmt::format("底分：{}", result.base)};
  }
  texts.push_back(fmt::format("总胡息：{}", result.accrual));
  if (!isPlaying(PLAYTYPE::kYueyang))
    texts.push_back(fmt::format("{}数：{}", tunWord(result.playtype), result.base_tun));
  return texts;
}

std::vector<std::string> totalTexts(const KKGAMERESULT& result) {
  const std::string fan = fmt::format("总番数：{}", result.total_fan);
  const std::string tun = fmt::format("总{}数：{}", tunWord(appModel->getPlayType()), result.total_tun);
  if (isPlaying(PLAYTYPE::kYueyang)) return {fan};
  if (isPlaying(PLAYTYPE::kShaoyang) || isPlaying(PLAYTYPE::kQuorvel)) return {tun};
  return {fan, tun};
}

bool turnsCardsUp() {
  return isPlaying(PLAYTYPE::kYongzhou) || isPlaying(PLAYTYPE::kHengyangTen) || isPlaying(PLAYTYPE::kQuorvel);
}

NodePtr turnedUpRow(const __KKFANXINGDATA__& fanxing) {
  std::vector<NodePtr> row{util::GetZyLabel(kTotalSize, "翻醒", kResultGold),
                           util::GetSpriteFromFile("bg/bg_result_light.png")};
  for (const int card : fanxing.turnedCards) {
    // A zero ends the list: 5, 7, 0 shows two cards.
    if (card == 0) break;
    row.push_back(resultCard(card));
  }
  return fitted(inRow(row, 4), 320);
}

bool hasThreeTiOrFiveKan(const std::vector<KKCARDINFO>& melds) {
  int ti = 0, kan = 0;
  for (const KKCARDINFO& meld : melds) {
    const auto type = static_cast<CardType>(meld.type);
    ti += CardsUtil::isTi(type);
    // The test is a single condition, so a meld counts once even if both halves hold. Two ti and
    // three kan make five and pass; two ti and two kan do not; three ti pass alone.
    kan += CardsUtil::isKan(type) || type == CardType::kCrookKan;
  }
  return ti >= 3 || ti + kan >= 5;
}

}  // namespace

ScoreSheet::ScoreSheet(const KKGAMERESULT& result, std::string_view hue, Form form)
    : layout_(form == Form::kTall ? Layout::kTall : Layout::kWide), hue_(hue) {
  add(sprite(fmt::format("bg/bg_result_mult_bg_{}.png", hue_)));
  isPlaying(PLAYTYPE::kXiangxiang) ? addResultInfoByGHZ(result) : addResultInfo(result);
  // Must come last, when y_ is final. It starts at -28 and only falls, so the division is never by
  // zero. A tall sheet that reaches -415 is scaled by 332 / 415 = 0.8; a short one stays at 1.
  setScale(std::min(layout_.height / -y_, 1.f));
}

void ScoreSheet::addResultInfo(const KKGAMERESULT& result) {
  addHeadline("本局", result.total_mult, "倍");
  addLines(factTexts(result), kTextSize, kResultCream);
  addSeparator();
  if (const std::vector<std::string> patterns = patternTexts(result); !patterns.empty()) {
    addLines(patterns, kTextSize, kResultCream);
    addSeparator();
  }
  addLines(totalTexts(result), kTotalSize, kResultGold);

  const NodePtr turnedUp = turnsCardsUp() ? turnedUpRow(result.fanxing) : nullptr;
  const NodePtr picture = winPicture(result);
  // The wide panel is low, so the picture and the cards share a row when there are both.
  if (layout_.wide && turnedUp && picture) return addRow(inRow({picture, turnedUp}, 70));
  addRow(turnedUp);
  addRow(picture);
}

void ScoreSheet::addResultInfoByGHZ(const KKGAMERESULT& result) {
  const int huXi = result.accrual + CardsUtil::getAccrualByWinType(result.mt_list);
  // Widened before the multiplication, so that the product is worked out in 64 bits. With 3 fan,
  // 15 hu-xi on the table and 10 from patterns it is 3 * 25 = 75.
  addHeadline("本局胡息：", std::int64_t{result.total_fan} * huXi, "");
  addLines({fmt::format("桌面胡息：{}", result.accrual)}, kTextSize, kResultCream);
  addLines(patternTexts(result), kTextSize, kResultCream);
  addSeparator();
  addLines({fmt::format("番数：{}", result.total_fan), fmt::format("胡息数：{}", huXi)}, kTotalSize, kResultGold);
}

void ScoreSheet::addHeadline(std::string_view before, std::int64_t number, std::string_view after) {
  add(fitted(
      inRow({util::GetZyLabel(32, before, kResultCream), util::GetZyLabel(38, std::to_string(number), {253, 179, 43}),
             util::GetZyLabel(32, after, kResultCream)},
            4),
      330));
}

void ScoreSheet::addLines(std::vector<std::string> texts, float size, Colour colour) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t column = i % layout_.columns;
    // The first column opens a new line, and the text goes half a pitch above its foot. From -28,
    // the first line is centred at -46 and y_ becomes -64; the next is centred at -82. An empty
    // list moves nothing.
    if (column == 0) y_ -= kLinePitch;
    add(fitted(util::GetZyLabel(size, texts[i], colour), layout_.columnPitch - 10),
        {.at = {layout_.left + layout_.columnPitch * static_cast<float>(column), y_ + kLinePitch / 2},
         .anchor = anchor::kLeft});
  }
}

void ScoreSheet::addSeparator() {
  constexpr float kGap = 6;
  // The wide sheet has no separators and gives them no space; the tall one spends 12, with the
  // line in the middle.
  if (layout_.wide) return;
  add(sprite(fmt::format("bg/bg_result_line_{}.png", hue_)), {.at = {0, y_ - kGap}});
  y_ -= 2 * kGap;
}

void ScoreSheet::addRow(const NodePtr& row) {
  if (!row) return;
  add(row, {.at = {0, y_ - 4}, .anchor = anchor::kTop});
  // The bounding box is used because the row may have been scaled down by fitted().
  y_ -= row->boundingBox().size.height + 4;
}

NodePtr ScoreSheet::winPicture(const KKGAMERESULT& result) {
  const auto type = static_cast<KKResultType>(result.type);
  if (type != KKResultType::kHeavenly && type != KKResultType::kEarthly) return nullptr;
  const NodePtr picture =
      util::GetSpriteFromFile(type == KKResultType::kHeavenly ? "bg/bg_result_tian_hu.png" : "bg/bg_result_di_hu.png");
  // The note is made here alone, so tip() stays null for other kinds of win and for hands without
  // these melds.
  if (hasThreeTiOrFiveKan(result.card_list)) addTianHuTip(*picture);
  return picture;
}

void ScoreSheet::addTianHuTip(Node& picture) {
  const Point at{picture.width() + 24, picture.height() / 2};
  const char* mark = layout_.wide || turnsCardsUp() ? "button/btn_result_des.png" : "button/btn_shopdesc.png";
  // The click reads tip_ through `this` when it happens, so the button can be made before the
  // note.
  picture.add(button(
                  mark, [this] { tip_->setVisible(true); }, 20),
              {.at = at, .name = "explain"});

  // A child of the picture, so it moves and scales with it.
  tip_ = picture.add(util::GetSpriteFromFile("bg/bg_tipsback1.png"),
                     {.at = at + Point{-40, 30}, .anchor = anchor::kBottomLeft, .visible = false});
  tip_->add(util::GetSpriteFromFile("bg/bg_tipsback2.png"), {.at = {40, -5}})->setFlippedY(true);
  tip_->add(util::GetZyLabel(22, "三提五坎：\n起手三门提牌或五门\n坎牌，直接胡牌", kDialogBrown),
            {.at = tip_->centre()});
}

}  // namespace quorvel
