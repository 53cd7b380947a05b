/*
 * Keeps the player's hand in three linked forms: the flat list myCardIds, the columns as the
 * screen shows them, and handGroups worked out from the columns. Dealing and reconnecting replace
 * the list and derive the rest from it, while setCardIds takes a new arrangement of columns and
 * leaves the list alone. Taking cards out notes where each one lay before the gaps close. A change
 * to the columns must be followed by rebuildGroups before greying, since greyHandCards may read
 * the groups.
 */
#include "model/game_model.h"

#include <algorithm>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/offline.h"
#include "app/events/table.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

struct HandGrid {
  float columnStep, rowStep, bottom;
};
constexpr HandGrid kWideHand{95, 100, 50};
constexpr HandGrid kNarrowHand{79, 75, 155};

// Counted from 1 at the bottom; 0 if the column does not hold the card.
int topmostRowOf(const CardIds& column, int cardId) {
  // Searching from the back finds the highest copy. For the column {5, 7, 5}, card 5 gives 3 and
  // card 7 gives 2; a miss leaves find at rend, so the distance is 0.
  return static_cast<int>(column.rend() - std::find(column.rbegin(), column.rend(), cardId));
}

// The row must be one that topmostRowOf found, as 0 would point before the first card.
void eraseRow(CardIds& cards, int row) { cards.erase(cards.begin() + row - 1); }

// In crooked hu a player may not discard the card just taken, nor one that would have made the same meld.
CardIds cardsBarredBy(const CardsType& meld, int comTag) {
  if (comTag == LMVGameModel::kNoEat) return {meld.takeCard};
  CardIds half = meld.cards;
  CardsUtil::yzDeletOneCardId(meld.takeCard, half);
  return CardsUtil::getSentenceByHalf(meld.takeCard, half);
}

}  // namespace

CardIds LMVGameModel::getMyDispalyCards() const {
  CardIds cards;
  for (const CardIds& column : table_.columns) cards.insert(cards.end(), column.begin(), column.end());
  return cards;
}

void LMVGameModel::setMyCardIds(CardIds cards) {
  setMyCardIdsNoRefresh(std::move(cards), false);
  dispatchEvent(NTF_DEAL_BEGIN, getCardIds());
}

void LMVGameModel::setMyCardIdsReconn(CardIds cards) {
  setMyCardIdsNoRefresh(std::move(cards), false);
  refreshHand();
}

void LMVGameModel::setMyCardIdsNoRefresh(CardIds cards, bool grey) {
  table_.myCardIds = std::move(cards);
  sortColumns();
  if (grey) greyHandCards();
}

void LMVGameModel::setCardIds(Columns columns) {
  table_.columns = std::move(columns);
  rebuildGroups();
  dispatchEvent(NTF_UPDATE_ACTIVIE_ACCRUAL);
}

Columns LMVGameModel::getSortCards() {
  // An arrangement made through setCardIds is lost here, as the columns are sorted anew from the
  // list.
  sortColumns();
  return table_.columns;
}

void LMVGameModel::insertBrightCard(int cardId) {
  table_.myCardIds.push_back(cardId);
  sortColumns();
  dispatchEvent(NTF_UPDATE_ACTIVIE_ACCRUAL);
}

bool LMVGameModel::remove(const CardIds& cards) {
  table_.outCardPositions.clear();
  const bool foundAll = std::ranges::all_of(cards, [this](int card) { return takeFromColumns(card); });
  std::erase(table_.columns, CardIds{});
  rebuildGroups();
  for (const int card : cards) {
    // One copy goes for each listed card, the last in the list; a card that is not there is passed
    // over.
    if (const int last = topmostRowOf(table_.myCardIds, card)) eraseRow(table_.myCardIds, last);
  }
  return foundAll;
}

void LMVGameModel::refreshHand() {
  dispatchEvent(NTF_ME_DECK_RESET, getCardIds());
  greyHandCards();
}

void LMVGameModel::greyHandCards() {
  if (table_.autoPlay) {
    dispatchEvent(NTF_CARD_DISABLE, getMyCardIds());
  } else if (appModel->getPlayType() == PLAYTYPE::kYueyang) {
    dispatchEvent(NTF_CARD_DISABLE, getGreyCards());
  } else {
    dispatchEvent(NTF_CARD_DISABLE, CardsUtil::judgeIsCanFindRidgeFromHandCards(table_.handGroups));
  }
  dispatchEvent(NTF_UPDATE_ACTIVIE_ACCRUAL);
}

Point LMVGameModel::getOutCardPos(int columns, int column, int row) {
  const HandGrid& grid = isPortraitLayout() ? kNarrowHand : kWideHand;
  // The middle is (columns + 1) / 2. Of four columns, column 1 is 1.5 steps to the left, or 142.5
  // on the wide grid, and row 2 there lies at 50 + 100 = 150. Dividing by 2.f keeps the half for
  // even counts.
  const float fromMiddle = column - (columns + 1) / 2.f;
  return {stage().size().centre().x + fromMiddle * grid.columnStep, grid.bottom + (row - 1) * grid.rowStep};
}

Point LMVGameModel::getWeiCardPos(int cardId) const {
  const int columns = static_cast<int>(table_.columns.size());
  // Looks from the left, whereas takeFromColumns looks from the right, so the two can pick
  // different copies of a card.
  for (int column = 1; column <= columns; ++column) {
    if (const int row = topmostRowOf(table_.columns[column - 1], cardId)) return getOutCardPos(columns, column, row);
  }
  return {};
}

void LMVGameModel::sortColumns() {
  table_.columns = CardsUtil::sortHandCardsByOrder(table_.myCardIds, appModel->getPlayType());
  rebuildGroups();
}

void LMVGameModel::rebuildGroups() {
  table_.handGroups = CardsUtil::establishHandCards(table_.columns, 0, appModel->getPlayType(), false);
}

// An emptied column stays for now, so that the next card is still found where the screen shows it.
bool LMVGameModel::takeFromColumns(int cardId) {
  // With three columns, a card in column 2 lies at the middle. Had an emptied column 3 been
  // dropped first, it would be reckoned 47.5 to the right on the wide grid.
  const int columns = static_cast<int>(table_.columns.size());
  for (int column = columns; column >= 1; --column) {
    CardIds& cards = table_.columns[column - 1];
    if (const int row = topmostRowOf(cards, cardId)) {
      eraseRow(cards, row);
      table_.outCardPositions.push_back({cardId, getOutCardPos(columns, column, row)});
      return true;
    }
  }
  return false;
}

void LMVGameModel::takeMeldFromHand(const CardsType& meld, int comTag) {
  for (const int card : cardsBarredBy(meld, comTag)) table_.greyCards.push_back(card);

  // In these melds the card in play must not take a copy of itself out of the hand.
  CardIds fromHand = meld.cards;
  if (comTag == kEatenSentence && !CardsUtil::isTi(meld.type)) CardsUtil::yzDeletOneCardId(table_.curCardId, fromHand);
  if (meld.type == CardType::kCrook || meld.type == CardType::kCrookPeng) {
    CardsUtil::yzDeletOneCardId(table_.curCardId, fromHand);
  }
  remove(fromHand);
  refreshHand();
}

}  // namespace quorvel
