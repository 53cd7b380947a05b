/*
 * Draws one past hand as a row of the detail list. The constructor fixes the size, lays the
 * background and the hand's number, then builds either a short row with a result mark and score
 * changes or a tall one with players, melds, stock and scoring. isCompact makes that choice for
 * sizeFor too, so the height the list reserves matches the row built. The short row takes its
 * names from the friend model, so the table must be selected there first.
 */
#include "features/results/records/record_detail_item.h"

#include <fmt/core.h>

#include "app/core/app_model.h"
#include "features/results/records/record_pieces.h"
#include "features/results/records/record_scoring.h"
#include "model/friend_model.h"
#include "model/lookup.h"
#include "table/views/cards/card.h"
#include "table/views/cards/winning_hand.h"

namespace quorvel {
namespace {

using namespace records;
using util::GetSpriteFromFile;
using util::GetZyLabel;

// Positions are in the row's own coordinates, with y growing upwards, and have to agree with the
// wells in record_scoring. Lying down, the cards' well ends at 171 + 448 = 619 and the scoring
// well starts at 630; upright, the scoring well ends at 18 + 134 = 152 and the cards' well starts
// above it at 162.
struct Layout {
  Size full, compact;
  const char* background;
  Rect backgroundInsets;
  float dividerX;
  int nameLength;
  Point firstPlayer;
  float markX;
  Rect cards;
  float cardScale, meldStep;
  Point compactMark;
  float compactX, compactStepOfThree, compactStepOfFour;
};
constexpr Layout kLandscape{{952, 330},
                            {952, 135},
                            "bg/bg_scrollview_item.png",
                            {33, 63, 1, 1},
                            161,
                            5,
                            {88, 240},
                            118,
                            {171, 21, 448, 288},
                            1,
                            63,
                            {88, 52},
                            254,
                            300,
                            202};
constexpr Layout kPortrait{{606, 464},
                           {606, 130},
                           "vertical/bg/bg_scrollview_item_vertical.png",
                           {42, 63, 1, 1},
                           154,
                           3,
                           {83, 385},
                           108,
                           {164, 162, 438, 285},
                           0.95f,
                           61,
                           {83, 52},
                           222,
                           152,
                           110};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr int kDissolvedTable = 1;

// A table status other than zero makes the row compact even if the hand has a winner.
bool isCompact(const KKGAMERESULT& hand) { return hand.tableStatus != 0 || hand.type == KKGAMERESULT::kNoWinner; }

// Small and big runs share one caption. A type that matches nothing gets an empty one, and its
// column still shows its cards.
const char* captionOf(const KKCARDINFO& meld) {
  using namespace CardsUtil;
  using enum CardType;
  const auto type = static_cast<CardType>(meld.type);
  if (isPeng(type)) return "碰";
  if (isKan(type)) return "坎";
  if (isAnyWei(type)) return "偎";
  if (isPao(type)) return "跑";
  if (isTi(type)) return "提";
  if (type == kTwist) return "绞";
  if (type == kJiang || type == kPair) return "将";
  constexpr CardType kRuns[] = {kSmall123, kSmall2710, kSmallSentence, kSmall1510,
                                kBig123,   kBig2710,   kBigSentence,   kBig1510};
  return std::ranges::count(kRuns, type) > 0 ? "顺" : "";
}

// One column for each meld, with the caption on top and the cards running down. Lying down, the
// columns stand at x = 35, 98, 161 and so on, and the cards of a column have their tops at 245,
// 206, 167 and 128.
void addMelds(Node& panel, const KKGAMERESULT& hand) {
  const float scale = layout().cardScale;
  const auto winning = findWinningCard(hand.card_list, hand.hu_cards, hand.curcard);
  for (std::size_t i = 0; i < hand.card_list.size(); ++i) {
    const KKCARDINFO& meld = hand.card_list[i];
    const float x = 35 + layout().meldStep * static_cast<float>(i);
    panel.add(GetZyLabel(30, captionOf(meld), kDialogBrown), {.at = {x, 282}, .anchor = anchor::kTop});
    for (std::size_t j = 0; j < meld.cards.size(); ++j) {
      const Point top{x, 245 - 39 * scale * static_cast<float>(j)};
      const auto card = panel.add(LMVCard::create(meld.cards[j], CardLook::kTable),
                                  {.at = top, .anchor = anchor::kTop, .scale = scale});
      // Beside these small cards the mark is large: drawn smaller, its middle just off the card's corner, it leaves
      // the card's word clear and stops short of the next column.
      if (card && winning == CardPlace{i, j}) markAsWinning(*card, 0.85f, {card->width() + 4, 2});
    }
  }
}

// Two rows of ten; the longer stock of a table of four is laid closer.
void addStock(Node& panel, const std::vector<int>& cards) {
  // Rounding up keeps the cards within two rows, and the scale falls as the row grows, so the row
  // keeps its span. Lying down, 19 cards give 10 to a row at a step of 36.8 and 23 give 12 at a
  // step of 30.7, which is 368 either way.
  const int perRow = std::max(10, static_cast<int>(cards.size() + 1) / 2);
  const float scale = layout().cardScale * 8 / static_cast<float>(perRow);
  panel.add(GetZyLabel(28, "底\n牌", kDialogBrown), {.at = {35, 78}, .anchor = anchor::kTop});
  for (int index = 0; index < std::ssize(cards); ++index) {
    const Point at{62 + 46 * scale * static_cast<float>(index % perRow), index < perRow ? 43 : 5};
    panel.add(LMVCard::create(cards[index], CardLook::kTable), {.at = at, .scale = scale});
  }
}

}  // namespace

Size LMVRecordDetailItemData::sizeFor(const KKGAMERESULT& hand) {
  return isCompact(hand) ? layout().compact : layout().full;
}

LMVRecordDetailItemData::LMVRecordDetailItemData(const KKGAMERESULT& hand) {
  // The size comes first because the background, the header and the divider are placed by it.
  setSize(sizeFor(hand));
  add(util::GetScale9Sprite(layout().background, size(), layout().backgroundInsets), {.at = centre() + Point{10, 0}});
  addHeader(hand.number);
  add(divider(height() - 24), {.at = {layout().dividerX, height() / 2}});
  if (isCompact(hand)) {
    addUnfinished(hand);
  } else {
    addPlayers(hand);
    addCards(hand);
    isPortraitLayout() ? initResultInfoVertical(*this, hand) : initResultInfo(*this, hand);
  }
  setCascading(true);
}

void LMVRecordDetailItemData::addHeader(int number) {
  const auto flag = add(util::GetScale9Sprite("icon/icon_record_detail_tip.png", {150, 52}),
                        {.at = {10, height() - 4}, .anchor = anchor::kTopLeft, .scale = 0.7f});
  // Added to the row and not to the flag, so that the flag's scale of 0.7 does not shrink the
  // number.
  add(styledLabel("fonts/fnt_lmv_14.fnt", fmt::format("第{}局", number)), {.at = flag->boundingBox().centre()});
}

// Such a hand may list no players, so they are taken from the table's record.
void LMVRecordDetailItemData::addUnfinished(const KKGAMERESULT& hand) {
  const bool dissolved = hand.tableStatus == kDissolvedTable;
  add(sprite(dissolved ? "icon/icon_record_detail_dissolve.png" : "icon/icon_record_detail_draw.png"),
      {.at = layout().compactMark, .scale = oriented(1.f, 0.9f)});

  const auto& friends = getModel<LMVFriendModel>();
  // LMVRecordDialog::open stores this as an index into the list of tables, before the details are
  // asked for.
  const int table = friends.getSelectRecordId();
  const std::vector<UserId> players = ownFirst(friends.getRecordAllUser(table));
  const float step = players.size() > 3 ? layout().compactStepOfFour : layout().compactStepOfThree;
  // Four players start 6 further left and stand closer. Lying down, three are at 254, 554 and 854
  // and four at 248, 450, 652 and 854, so the last one has the same place in both.
  float x = layout().compactX - (players.size() > 3 ? 6 : 0);
  for (const UserId player : players) {
    const NodePtr name = resultNickname(friends.getRecordNick(table, player), 30, kDialogBrown, layout().nameLength);
    add(fitted(name, step - 6), {.at = {x, 86}});
    const std::int64_t change = firstBy(hand.player_list, &KKPLAYINFO::userId, player).moneyChange;
    // No change reads "0" here, while the forced sign in addPlayers makes it "+0".
    add(GetZyLabel(30, fmt::format("{}{}", change > 0 ? "+" : "", change), kScoreColour), {.at = {x, 48}});
    x += step;
  }
}

// Name and score meet at the height `at.y`, the name above it and the score below. Lying down,
// three players are at 240, 150 and 60, four at 240, 175, 110 and 45.
void LMVRecordDetailItemData::addPlayers(const KKGAMERESULT& hand) {
  const bool four = hand.player_list.size() > 3;
  Point at = layout().firstPlayer;
  for (const KKPLAYINFO& player : ownFirst(hand.player_list, &KKPLAYINFO::userId)) {
    const NodePtr name = resultNickname(player.nickname, four ? 25.f : 28.f, kDialogBrown, layout().nameLength);
    add(fitted(name, 138), {.at = at, .anchor = anchor::kBottom});
    const auto score =
        add(GetZyLabel(28, fmt::format("{:+}", player.moneyChange), kScoreColour), {.at = at, .anchor = anchor::kTop});
    addMarks(player, at.y - score->height() / 2);
    at.y -= four ? 65 : 90;
  }
}

// Both marks are made for the same place, to the right of the score's middle. When a player has
// both, the limit tag moves to x = 14, on the other side, so that they don't cover each other.
void LMVRecordDetailItemData::addMarks(const KKPLAYINFO& player, float y) {
  const Placement place{.at = {layout().markX, y}, .anchor = anchor::kLeft, .scale = 0.8f};
  if (player.fangPao) add(sprite("icon/icon_fanpao.png"), place);
  if (!player.limit) return;
  const auto tag = add(GetSpriteFromFile("bg/bg_result_limit.png"), place);
  tag->add(sprite("bg/bg_result_limit_txt.png"), {.at = tag->centre()});
  if (player.fangPao) tag->setX(14);
}

void LMVRecordDetailItemData::addCards(const KKGAMERESULT& hand) {
  const NodePtr panel = addWell(*this, layout().cards);
  addMelds(*panel, hand);
  addStock(*panel, hand.remain_cards);
}

}  // namespace quorvel
