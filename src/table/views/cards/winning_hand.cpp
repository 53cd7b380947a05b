/*
 * Builds the nodes that show a finished hand: the winner's melds as columns and the cards left in
 * stock as rows. For each meld, meldColumns asks meldWord for a name, which becomes part of a
 * picture's file name, then stacks the cards and writes the value below. The winning card is
 * located once beforehand and gets a frame and a mark, while turned-up cards get a frame only.
 * Both layouts take their cards from resultCard, so the size is the same.
 */
#include "table/views/cards/winning_hand.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "rules/card.h"
#include "table/views/cards/card.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

constexpr float kCardScale = 0.92f, kCardPitch = 41;
constexpr int kCountedZ = 80, kWinningZ = 100;

// Indexed by the number of melds: two stand 416 apart, four 138. One needs no spacing, and above
// ten the last entry, 50, is used, so the index stays in the table.
float columnSpacing(std::size_t melds) {
  constexpr float kSpacings[] = {0, 0, 416, 208, 138, 104, 83, 70, 65, 55, 50};
  return kSpacings[std::min(melds, std::size(kSpacings) - 1)];
}

std::string_view weiWord(PLAYTYPE playType) {
  using enum PLAYTYPE;
  if (playType == kYongzhou) return "xiao";
  return playType == kHengyangTen || playType == kQidong || playType == kHengyangSix ? "laugh" : "lean";
}

void frame(Node& card, int z) {
  card.setZ(z);
  card.add(sprite("bg/bg_result_hu_tip_kuang.png"), {.at = card.centre(), .z = z});
}

// Compares by card id, so every card in the melds with a hit's id counts as turned up.
bool isTurnedUp(int card, const __KKFANXINGDATA__& fanxing) {
  return std::ranges::count(fanxing.hits, card, &KKFANXINGCARD::card) > 0;
}

}  // namespace

// The tests run from special to general and the first that fits decides, so their order matters
// where a type is in two lists.
std::string_view meldWord(const KKCARDINFO& meld, int winningCard, PLAYTYPE playType) {
  using enum CardType;
  const auto type = static_cast<CardType>(meld.type);
  const auto isOneOf = [type](auto... types) { return ((type == types) || ...); };
  if (CardsUtil::isPao(type)) return "run";
  if (CardsUtil::isTi(type)) return playType == PLAYTYPE::kYongzhou ? "qing" : "lift";
  if (CardsUtil::isAnyWei(type)) return weiWord(playType);
  if (CardsUtil::isPeng(type) || type == kCrookPeng) return "bump";
  if (CardsUtil::isKan(type) || type == kCrookKan) return "ridge";
  // Must precede the two lists below, which hold these types too: a kCrookPair with the winning
  // card is "diao", without it "general"; the two halves fall back to "sentence".
  if (isOneOf(kHalfSentence, kCrookPair, kRedHalf) && CardsUtil::yzCardIdInVec(winningCard, meld.cards)) return "diao";
  if (isOneOf(kJiang, kPair, kCrookPair)) return "general";
  if (isOneOf(kSmall123, kSmall2710, kSmallSentence, kSmall1510, kBig123, kBig2710, kBigSentence, kBig1510, kCrook2710,
              kCrookSentence, kHalfSentence, kRedHalf)) {
    return "sentence";
  }
  if (type == kTwist) return "twist";
  if (type == kCrook) return "crook";
  // Any type left over gives an empty word, and meldColumns then adds no picture.
  return type == kSleek ? "sleek" : "";
}

NodePtr resultCard(int card) {
  const NodePtr view = LMVCard::create(card, CardLook::kTable);
  // An empty node stands in, so callers can place, frame or mark the result without testing for
  // null.
  if (!view) return Node::create();
  view->setAnchor(anchor::kCentre);
  return scaled(view, kCardScale);
}

void markAsWinning(Node& card) {
  const auto mark = util::GetSpriteFromFile("bg/bg_result_hu_tip.png");
  frame(card, kWinningZ);
  // The mark's right edge lies 13 beyond the card's, and a quarter of its height hangs below the
  // foot: a mark 40 high starts at -10.
  card.add(mark, {.at = {card.width() + 13, -mark->height() / 4}, .anchor = anchor::kBottomRight, .z = kWinningZ});
}

void markAsWinning(Node& card, float markScale, Point markMiddle) {
  frame(card, kWinningZ);
  card.add(util::GetSpriteFromFile("bg/bg_result_hu_tip.png"),
           {.at = markMiddle, .anchor = anchor::kCentre, .scale = markScale, .z = kWinningZ});
}

NodePtr meldColumns(const KKGAMERESULT& result) {
  constexpr float kFirstCardY = -47, kValueY = -214;
  const std::vector<KKCARDINFO>& melds = result.card_list;
  const auto winning = findWinningCard(melds, result.hu_cards, result.curcard);
  const NodePtr columns = Node::create();
  for (std::size_t i = 0; i < melds.size(); ++i) {
    const float x = offsetInRow(i, melds.size()) * columnSpacing(melds.size());
    const std::string_view word = meldWord(melds[i], result.curcard, appModel->getPlayType());
    if (!word.empty()) columns->add(sprite(fmt::format("txt/txt_result_{}.png", word)), {.at = {x, 0}});
    for (std::size_t j = 0; j < melds[i].cards.size(); ++j) {
      const int id = melds[i].cards[j];
      // The cards run downwards: the first at -47, then -88, -129 and -170, which leaves the value
      // at -214 below a fourth card.
      const NodePtr card = columns->add(resultCard(id), {.at = {x, kFirstCardY - kCardPitch * static_cast<float>(j)}});
      if (winning == CardPlace{i, j}) {
        // Matched by place, not id, so a second copy of the winning card is not marked. Coming
        // first, it also keeps a turned-up winning card from being framed twice.
        markAsWinning(*card);
      } else if (isTurnedUp(id, result.fanxing)) {
        frame(*card, kCountedZ);
      }
    }
    columns->add(util::GetZyLabel(33, std::to_string(melds[i].value), {255, 236, 118}), {.at = {x, kValueY}});
  }
  return columns;
}

NodePtr remainingCards(const std::vector<int>& cards, std::size_t perRow) {
  constexpr std::size_t kMostRows = 3;
  constexpr float kFirstX = 86, kPitch = 40.5f;
  // Rounds up, then caps: 23 cards at ten per row take three rows, and 45 would take five but get
  // three. perRow must not be zero.
  const std::size_t rows = std::min((cards.size() + perRow - 1) / perRow, kMostRows);
  const NodePtr heap = Node::create();
  heap->add(sprite("txt/txt_result_heap_card.png"), {.anchor = anchor::kLeft});
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Cards beyond the last row lengthen it: at ten per row, index 34 goes to row 2 as its column
    // 14. With no cards, rows - 1 would wrap, but the loop does not run.
    const std::size_t row = std::min(i / perRow, rows - 1);
    heap->add(resultCard(cards[i]),
              {.at = {kFirstX + kPitch * static_cast<float>(i - row * perRow), -kCardPitch * offsetInRow(row, rows)}});
  }
  return heap;
}

}  // namespace quorvel
