/*
 * Turns a drag into a play or a new arrangement of the own hand. select() lifts the touched card
 * and notes its place and z, moveCard() carries it, and exchangCard() settles the drop, trying a
 * play first, then another column, then a new one. The lifted card stays in columns_ and cards_
 * until takeOut(), so putting it back needs no change there. A settled change ends in redraw(),
 * which clears selected_ and builds new cards.
 */
#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "rules/legality.h"
#include "table/views/cards/deck.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

constexpr int kAboveTheHand = 100;
constexpr std::size_t kFullColumn = 4;
constexpr std::size_t kMostColumnsToOpenOne = 8;
constexpr std::size_t kMostColumnsToRearrange = 9;

// A card dropped higher than this is played.
float playLine() { return oriented(stage().size().height / 2 - 90, 275.f); }

// Where the rules punish playing into somebody's wei, the player is asked first.
bool asksBeforePlaying(int cardId) {
  for (const KKWEIINFO& wei : getModel<LMVGameModel>().getWeiCardIdVec()) {
    if (wei.cardId != cardId) continue;
    dispatchEvent(EVT_ASK_TO_PLAY_INTO_WEI, wei);
    return true;
  }
  return false;
}

// Also tells the player why not, where he cannot see it.
bool mayBePlayed(int cardId) {
  const PLAYTYPE playType = appModel->getPlayType();
  if (CardsUtil::checkPlayWeiNotTouch(playType)) return !asksBeforePlaying(cardId);
  if (playType == PLAYTYPE::kYueyang) return std::ranges::count(getModel<LMVGameModel>().getGreyCards(), cardId) == 0;
  if (cardId == kWildCard) toast("王霸不可以打出去~");
  return cardId != kWildCard;
}

}  // namespace

void LMVDeck::select(Point) {
  const auto touched = LMVTouchCard::getTouchedCard();
  if (!touched || touched->parent() != this || !touched->getTouch()) return;
  // A card still lifted from before gets its own z back before liftedZ_ is overwritten.
  if (selected_) selected_->setZ(liftedZ_);
  for (const auto& card : cards_) card->setIsUp(card == touched);
  selected_ = touched;
  liftedFrom_ = touched->position();
  liftedZ_ = touched->z();
}

void LMVDeck::getFindFirAndEndCard(Point& first, Point& end) const {
  if (cards_.empty()) return;
  first = cards_.front()->position();
  end = cards_.back()->position();
}

void LMVDeck::moveCard(Point position) {
  if (!selected_) return;
  selected_->setZ(kAboveTheHand);
  selected_->setPosition(position);
}

void LMVDeck::unselect() {
  if (!selected_) return;
  selected_->setZ(liftedZ_);
  selected_->setIsUp(false);
  selected_ = nullptr;
}

void LMVDeck::exchangCard(Point first, Point end, Point drop, bool doubleTap) {
  if (!selected_) return;
  // Holds the deck to the end of the call, as handlers of the events sent below may let go of it.
  const NodePtr keepAlive = shared_from_this();
  selected_->setZ(liftedZ_);
  if (mayPlay_ && (doubleTap || drop.y > playLine())) return tryToPlay();

  const Cards column = columnUnder(drop);
  if (columns_.size() > kMostColumnsToRearrange || selected_->x() == liftedFrom_.x || !acceptsCard(column)) {
    return selected_->setPosition(liftedFrom_);
  }
  if (!column.empty()) return moveOnto(*column.back());
  const bool atLeft = drop.x<first.x, atRight = drop.x> end.x + cards_.front()->width() / 2;
  // Eight columns can grow to nine, and nine still allow moves between columns but no new one.
  if ((atLeft || atRight) && columns_.size() <= kMostColumnsToOpenOne) return moveToNewColumn(atLeft);
  // Reached for a gap between columns, or beyond the ends with nine columns: nothing was taken
  // out, so the redraw puts the card back.
  keepArrangement(columns_);
}

LMVDeck::Cards LMVDeck::columnUnder(Point point) const {
  Cards column = cards_;
  std::erase_if(column, [&](const auto& card) {
    const Rect place = card->getTouchRect();
    return point.x < place.left() || point.x >= place.right() || point.y < 0;
  });
  return column;
}

bool LMVDeck::acceptsCard(const Cards& column) const {
  if (column.empty()) return true;
  const auto alike = std::ranges::count(column, column.front()->getCardId(), &LMVCard::getCardId);
  const bool lockedTriple = alike >= 3 && CardsUtil::checkKanGrey(appModel->getPlayType());
  return column.size() < kFullColumn && !lockedTriple && column.back() != selected_;
}

void LMVDeck::tryToPlay() {
  const auto card = std::exchange(selected_, nullptr);
  if (mayBePlayed(card->getCardId())) {
    takeOut(*card);
    dispatchEvent(EVT_OPTION_PLAY, card->getCardId());
    dispatchEvent(EVT_PLAYED_FROM_HAND);
  }
  redraw(columns_);
}

void LMVDeck::moveOnto(const LMVTouchCard& target) {
  takeOut(*selected_);
  Columns columns = columns_;
  auto card = cards_.begin();
  // After takeOut() the cards still follow the columns: with columns of 3 and 2, card stands at 3
  // and then 5, one past each column's top card.
  for (CardIds& column : columns) {
    card += std::ssize(column);
    if (!column.empty() && std::prev(card)->get() == &target) column.push_back(selected_->getCardId());
  }
  keepArrangement(std::move(columns));
}

void LMVDeck::moveToNewColumn(bool atLeft) {
  takeOut(*selected_);
  Columns columns = columns_;
  // selected_ still owns the card after takeOut(), so its id can be read here.
  columns.insert(atLeft ? columns.begin() : columns.end(), CardIds{selected_->getCardId()});
  keepArrangement(std::move(columns));
}

void LMVDeck::keepArrangement(Columns columns) {
  // Redrawn before the event, so listeners find the new arrangement in place; the redraw gets a
  // copy, since the event takes the columns.
  redraw(columns);
  dispatchEvent(EVT_ARRANGE_HAND, std::move(columns));
}

}  // namespace quorvel
