/*
 * Shows one win on a board, either as text alone or as a column for each meld with the same
 * summary below. initContent() makes the board that setContent() fills, so it must have run first.
 * While a hand is being played, another player's win gets the text form; otherwise the cards are
 * shown. The board is not cleared in between, so a second call would draw over the first.
 */
#include "table/views/dialogs/water_list_detail_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "table/views/cards/card.h"

namespace quorvel {
namespace {

// After kNameOnly the values count up from 0, so kDeng is 3; they have to match the kinds in the
// win's record.
enum PatternKind : int { kNameOnly = -1, kTun, kFan, kXi, kDeng };

// Empty for a kind that is not shown.
std::string patternEntry(const KKREASONWINTYPE& pattern, std::string_view colon) {
  // The two spaces at the end part an entry from the next. With a value of 3, kTun gives the name,
  // the colon and +3囤, and kFan the same with 3番.
  const auto scored = [&](std::string_view sign, std::string_view unit) {
    return fmt::format("{}{}{}{}{}  ", pattern.name, colon, sign, pattern.value, unit);
  };
  switch (pattern.kind) {
    case kNameOnly:
      return pattern.name + "  ";
    case kTun:
      return scored("+", "囤");
    case kFan:
      return scored("", "番");
    case kXi:
      return scored("", "息");
    case kDeng:
      return scored("+", "等");
    default:
      return {};
  }
}

// The totals, and under them the patterns, three to a line.
std::string summary(const KKWATERITTEM& win, std::string_view colon) {
  std::string entries;
  std::size_t count = 0;
  for (const KKREASONWINTYPE& pattern : win.mt_list) {
    const std::string entry = patternEntry(pattern, colon);
    if (entry.empty()) continue;
    entries += entry;
    // Counts the entries that are shown, so a skipped kind leaves no gap in a line. Six patterns,
    // all shown, get a break after the third and none after the sixth.
    if (++count % 3 == 0 && count < win.mt_list.size()) entries += '\n';
  }
  // The colon is passed in because the two layouts space it differently. If no pattern is shown,
  // 平胡 takes their place.
  return fmt::format("总番数{0}{1}  总囤数{0}{2}\n{3}", colon, win.total_fan, win.total_tun, count ? entries : "平胡");
}

const char* meldWord(const KKCARDINFO& meld, int winningCard) {
  using enum CardType;
  // Matters for pairs and halves only: a kCrookPair with the winning card reads 吊 and otherwise 将,
  // a kHalfSentence 吊 or 顺.
  const bool waited = CardsUtil::yzCardIdInVec(winningCard, meld.cards);
  // clang-format off
  switch (static_cast<CardType>(meld.type)) {
    case kSmallPeng: case kBigPeng: case kCrookPeng: return "碰";
    case kSmallKan: case kBigKan: case kCrookKan: return "坎";
    case kSmallWei: case kSmallChouWei: case kBigWei: case kBigChouWei: return "偎";
    case kSmallPao: case kBigPao: return "跑";
    case kSmallTi: case kBigTi: return appModel->getPlayType() == PLAYTYPE::kYongzhou ? "倾" : "提";
    case kSmall123: case kSmall2710: case kSmallSentence: case kSmall1510: case kCrook2710:
    case kBig123: case kBig2710: case kBigSentence: case kBig1510: case kCrookSentence: return "顺";
    case kTwist: return "绞";
    case kJiang: case kPair: return "将";
    case kSleek: return "溜";
    case kCrook: return "歪";
    case kCrookPair: return waited ? "吊" : "将";
    case kHalfSentence: case kRedHalf: return waited ? "吊" : "顺";
    default: return "";
  }
  // clang-format on
}

void markAsWinning(Node& card) {
  // Lifts the card over its neighbours, so that those added later to the column do not cover the
  // frame and the tip.
  card.setZ(100);
  card.add(sprite("bg/bg_result_hu_tip_kuang.png"), {.at = card.centre()});
  const auto tip = util::GetSpriteFromFile("bg/bg_result_hu_tip.png");
  // Half off the card's right edge, as in the hand's result: on its corner it hid the foot of the card's word.
  card.add(tip, {.at = {card.width() + tip->width() / 2, -tip->height() / 4}, .anchor = anchor::kBottomRight});
}

NodePtr meldColumn(const KKCARDINFO& meld, int winningCard, bool marked) {
  const NodePtr column = Node::create();
  column->add(dialogText(meldWord(meld, winningCard), 32), {.at = {0, 352}});
  column->add(util::GetZyLabel(35, std::to_string(meld.value), kDialogOrange), {.at = {0, 136}});
  float y = 282;
  for (const int id : meld.cards) {
    const auto card = column->add(LMVCard::create(id, CardLook::kTable), {.at = {0, y}, .anchor = anchor::kBottom});
    // The flag is cleared at the first match, so a meld that holds the winning card twice shows
    // one mark. It is tested last, so a card that could not be made does not use it up.
    if (card && id == winningCard && std::exchange(marked, false)) markAsWinning(*card);
    y -= 40;
  }
  return column;
}

}  // namespace

void LMVWaterListDetailDialog::initSize() {
  style_ = {.size = oriented<Size>({738, 525}, {618, 556}), .frame = DialogFrame::kLeaf, .title = "胡牌提示"};
}

void LMVWaterListDetailDialog::initContent() {
  board_ = container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {oriented(630, 544), 390}),
                           {.at = midX(oriented(47.f, 62.f), -4), .anchor = anchor::kBottom});
}

void LMVWaterListDetailDialog::setContent(const KKWATERITTEM& win) {
  const bool inPlay = getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kPlaying;
  if (inPlay && win.userId != getModel<LMVUserModel>().getMyUserId()) return setContentWithText(win);
  setContentWithCard(win);
}

void LMVWaterListDetailDialog::setContentWithText(const KKWATERITTEM& win) {
  constexpr float kLeft = 36;
  const float fontSize = oriented(28.f, 26.f);
  const auto note = board_->add(util::GetZyLabel(fontSize, "注: 游戏中他人胡牌时，无法查看胡牌明细", kDialogOrange),
                                {.at = {kLeft, 340}, .anchor = anchor::kLeft});
  const auto text =
      board_->add(paragraph(summary(win, ": "), fontSize, 0, 60), {.at = {kLeft, 300}, .anchor = anchor::kTopLeft});
  // Takes the smallest of three factors, so that width and height both fit and nothing is
  // enlarged. On a board 630 wide the room is 584, and a text 730 wide is drawn at 0.8.
  for (const auto& line : {note, text}) {
    line->setScale(std::min({(board_->width() - kLeft - 10) / line->width(), 300 / line->height(), 1.f}));
  }
}

void LMVWaterListDetailDialog::setContentWithCard(const KKWATERITTEM& win) {
  const auto& melds = win.card_list;
  // Compares the cards in any order, so {3, 1, 2} finds {1, 2, 3}. The first such meld alone is
  // marked; if there is none, the result is the end and no column is marked.
  const auto completed = std::ranges::find_if(
      melds, [&](const KKCARDINFO& meld) { return std::ranges::is_permutation(meld.cards, win.hu_cards); });
  // The more melds, the closer they stand, and the row is centred on the board: six melds on a
  // width of 630 are 70 apart and run from 140 to 490.
  const float spacing = melds.size() > 8 ? 50 : melds.size() < 5 ? 100 : 70;
  float x = (board_->width() - spacing * (static_cast<float>(melds.size()) - 1)) / 2;
  for (auto meld = melds.begin(); meld != melds.end(); ++meld, x += spacing) {
    board_->add(meldColumn(*meld, win.curcard, meld == completed), {.at = {x, 0}});
  }

  const auto text = board_->add(dialogText(summary(win, ":"), 28), {.at = {board_->width() / 2, 64}});
  // Set before the scale is worked out, because it changes the height that is measured there.
  text->setLineHeight(34);
  text->setScale(std::min({112 / text->height(), board_->width() / text->width(), 1.f}));
}

}  // namespace quorvel
