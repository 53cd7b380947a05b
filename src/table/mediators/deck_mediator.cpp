/*
 * Turns table events from the bus into calls on the card views. An event about a seat goes through
 * rowsOf to the views of one side, while events about the own hand go straight to hand_. The
 * handlers use views that onRegister creates, so it has to run before such an event arrives. A
 * drag runs from begin through move to finish with its state in drag_, and switchTags_ gathers the
 * exchange choices until the delete event spends them.
 */
#include "table/mediators/deck_mediator.h"

#include <algorithm>

#include "app/events/app.h"
#include "app/util/time_util.h"
#include "app/util/window_util.h"
#include "model/records/table.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

using namespace table;

constexpr Point kLandscapeHand{692, 55}, kPortraitHand{404, 157};

// Measured between the starts of two touches, not from a release to the next press. A gap of
// exactly 300 is already too long.
constexpr int kDoubleTapMilliseconds = 300;
// The test against this is strict: a drop 3 across and 4 up from the start is 5 away and no longer
// a tap.
constexpr float kTapSlop = 5;

}  // namespace

void LMVDeckMediator::listEventNames() {
  listenToHand();
  listenToExchange();
  on(NTF_UPDATE_USER_ENTERCARDS, &LMVDeckMediator::onUpdateUserEnterDeck);
  on(NTF_UPDATE_USER_ABANDONCARDS, &LMVDeckMediator::onUpdateUserAbandonDeck);
  on(NTF_UPDATE_USER_HANDCARDS, &LMVDeckMediator::onUpdateUserHandDeck);
  on(NTF_UPDATE_USER_CARDLIGHT, &LMVDeckMediator::onUpdateUseCardLight);
  on(NTF_OFFLINE_GAME_SCREENCHANGE, &LMVDeckMediator::onScreenChange);
  on(NTF_GAME_START, &LMVDeckMediator::onClear);
  on(NTF_DECK_CLEAR, [this] {
    hand_->clearSelectCard();
    onClear();
  });
}

void LMVDeckMediator::listenToHand() {
  on(NTF_DEAL_BEGIN, &LMVDeckMediator::onDeal);
  on(NTF_SHOP_GIVE_CARD_EFFECT, [this] { hand_->stopGiveCardEffect(0); });
  // Ends the hiding done by onRegister and onDeal; no other handler here calls setVisible(true).
  on(NTF_ME_DECK_RESET, [this](const Columns& columns) {
    hand_->update(columns);
    hand_->setVisible(true);
  });
  on(EVT_CARD_SORT, [this](const Columns& columns) { hand_->sortCard(columns); });
  on(NTF_CARD_DISABLE, &LMVDeckMediator::onCardDiable);
  on(NTF_UPDATA_SHOW_TING_ICON, &LMVDeckMediator::onUpdateUseCardTingTag);
  on(NTF_OPTION_PLAY, &LMVDeckMediator::onMustPlay);
  on(EVT_OPTION_PLAY, [this] { setMayPlay(false); });
  on(NTF_PLAY_TIPS_HIDE, [this] { setMayPlay(false); });
  on(NTF_CARD_BEGIN, &LMVDeckMediator::onCardBegin);
  on(NTF_CARD_MOVE, &LMVDeckMediator::onCardMove);
  on(NTF_CARD_FINISH, &LMVDeckMediator::onCardFinish);
}

void LMVDeckMediator::listenToExchange() {
  on(NTF_CLEAR_SELECT_MARK, [this] { hand_->clearSelectMark(); });
  on(NTF_UPDATE_SELECT_MARK, [this](int card) { hand_->updateSelectMarkById(card, true); });
  on(NTF_CHECK_SELECT_MARK, [this] { hand_->checkSelectMark(); });
  on(NTF_PUSH_SWITCH_HAND_CARD, [this](int tag) { switchTags_.push_back(tag); });
  on(NTF_REMOVE_SWITCH_HAND_CARD, &LMVDeckMediator::unchooseCard);
  on(NTF_REMOVE_FIRST_SWITCH_CARD, &LMVDeckMediator::unchooseFirstCard);
  on(NTF_CLEAR_SWITCH_HAND_CARD, [this] { switchTags_.clear(); });
  // The exchange empties switchTags_ before deleteCards runs, so a repeated event passes an empty
  // list and not the same tags again.
  on(NTF_DELETE_HAND_CARD, [this] { hand_->deleteCards(std::exchange(switchTags_, {})); });
}

void LMVDeckMediator::onRegister() {
  for (Rows& side : rows_) side.melds.show(LAYER::kCards, LMVDeck::create({}));
  for (Rows& side : rows_) side.discards.show(LAYER::kCards, LMVDeck::create({}));
  for (const Side side : {kRight, kLeft, kTop}) rows_[side].openHand.show(LAYER::kCards, LMVDeck::create({}));
  hand_.show(LAYER::kCards, LMVDeck::create({}), {.anchor = anchor::kBottom, .visible = false});
  placeHand();
}

void LMVDeckMediator::onRemove() {
  hand_.reset();
  rows_ = {};
}

LMVDeckMediator::Rows* LMVDeckMediator::rowsOf(SEAT seat) {
  // The table size decides which side a seat number means: seat 2 is the top of four seats but the
  // left of three. A negative seat, or seat 3 of three, gives nullptr, and the update handlers
  // then draw nothing.
  const auto sides = isFourSeatTable() ? std::vector{kOwn, kRight, kTop, kLeft} : std::vector{kOwn, kRight, kLeft};
  return seat >= 0 && seat < std::ssize(sides) ? &rows_[sides[seat]] : nullptr;
}

void LMVDeckMediator::placeHand() { hand_->setPosition(oriented(kLandscapeHand, kPortraitHand)); }

void LMVDeckMediator::onScreenChange() {
  hand_->removeAnim();
  placeHand();
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    const UserId user = seats().getUserIdBySeat(seat);
    onUpdateUserEnterDeck({.seat = seat, .melds = game().getEnterCard(user)});
    onUpdateUserAbandonDeck({.seat = seat, .cards = game().getAbandonCards(user)});
    // These melds come from the copy that onUpdateUserHandDeck keeps, not from the game model. The
    // own seat is passed as well and turned away there, because it has no openHand.
    onUpdateUserHandDeck({.seat = seat, .melds = rowsOf(seat)->revealed});
  }
  hand_->update(game().getCardIds());
  game().greyHandCards();
}

void LMVDeckMediator::onClear() {
  hand_->clear();
  for (Rows& side : rows_) {
    side.revealed.clear();
    side.melds->clear();
    side.discards->clear();
    if (side.openHand) side.openHand->clear();
  }
  switchTags_.clear();
}

void LMVDeckMediator::onDeal(const Columns& columns) {
  hand_->update(columns);
  // The hand already has its new cards but is hidden for the deal; NTF_ME_DECK_RESET brings it
  // back.
  hand_->setVisible(false);
  hand_->doAnim();
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, true);
}

void LMVDeckMediator::onMustPlay() {
  dispatchEvent(NTF_GET_ALLTING);
  dispatchEvent(NTF_CLOSE_HU_GAMETIPS);
  setMayPlay(true);
  dispatchEvent(NTF_ADD_ACTION, {kOwnSeat, ACTIONTYPE::kSlideToPlay});
}

// Keeps the flag and the hand view in step; onCardBegin reads the flag to decide whether to
// announce a move.
void LMVDeckMediator::setMayPlay(bool mayPlay) {
  mayPlay_ = mayPlay;
  hand_->setPlayCard(mayPlay);
}

void LMVDeckMediator::onCardBegin(const CardTouch& touch) {
  dispatchEvent(NTF_MENUSHRINDHIDE);
  const std::int64_t now = util::LMVTimeUtil::MillisecondToNow();
  // Has to be taken before drag_ is overwritten, since it needs the start of the previous touch.
  const std::int64_t gap = now - drag_.milliseconds;
  // Touches that start at 1000 and 1200 are 200 apart, so the second follows a tap; at 1000 and
  // 1300 it does not. A gap of zero or less, as after the clock was set back, does not count. The
  // assignment also resets firstCard and lastCard, which are set again below.
  drag_ = {.start = touch.position, .milliseconds = now, .followsTap = gap > 0 && gap < kDoubleTapMilliseconds};
  hand_->select(touch.position);
  hand_->getFindFirAndEndCard(drag_.firstCard, drag_.lastCard);
  // Sent only while a card may be played, whereas onCardFinish sends NTF_MOVE_END after every
  // drag. Listeners can therefore get an end without a beginning.
  if (mayPlay_) dispatchEvent(NTF_MOVE_BEGIN, touch.cardId);
}

void LMVDeckMediator::onCardMove(const CardTouch& touch) { hand_->moveCard(touch.position); }

void LMVDeckMediator::onCardFinish(Point drop) {
  const bool doubleTap = drag_.followsTap && (drop - drag_.start).length() < kTapSlop;
  hand_->exchangCard(drag_.firstCard, drag_.lastCard, drop, doubleTap);
  dispatchEvent(NTF_MOVE_END);
}

void LMVDeckMediator::onCardDiable(const CardIds& cards) { hand_->disable(cards); }

void LMVDeckMediator::onUpdateUseCardTingTag(const TingIcon& icon) {
  hand_->updateTingTag(icon.isShowTing, icon.cardId, icon.tingCardNum);
}

void LMVDeckMediator::onUpdateUserEnterDeck(const KKSEATCARDS& cards) {
  if (const Rows* rows = rowsOf(cards.seat)) rows->melds->updateEnterCards(cards.melds, cards.seat);
}

void LMVDeckMediator::onUpdateUserAbandonDeck(const KKSEATCARDS& cards) {
  if (const Rows* rows = rowsOf(cards.seat)) rows->discards->updateAbandonCards(cards.cards, cards.seat);
}

void LMVDeckMediator::onUpdateUserHandDeck(const KKSEATCARDS& cards) {
  Rows* rows = rowsOf(cards.seat);
  if (!rows || !rows->openHand) return;
  // Kept so that onScreenChange can lay the open hand out again.
  rows->revealed = cards.melds;
  rows->openHand->updateOtherHandCards(cards.melds, cards.seat);
}

void LMVDeckMediator::onUpdateUseCardLight(const CardLight& light) {
  for (const Rows& side : rows_) {
    // Compares addresses, which works because side is a reference into rows_; a copy would never
    // match.
    const bool showHidden = &side == &rows_[kOwn];
    side.melds->updateCardLight(light.isLight, showHidden, light.cardId);
    side.discards->updateCardLight(light.isLight, showHidden, light.cardId);
  }
}

void LMVDeckMediator::unchooseCard(int tag) {
  // Removes the first match only and ignores an unknown tag. The rest keep their order, on which
  // unchooseFirstCard relies.
  if (const auto found = std::ranges::find(switchTags_, tag); found != switchTags_.end()) switchTags_.erase(found);
}

void LMVDeckMediator::unchooseFirstCard() {
  if (switchTags_.empty()) return;
  // The mark goes first, while the tag can still be read from the front of the list.
  hand_->updateSelectMarkByTag(switchTags_.front(), false);
  switchTags_.erase(switchTags_.begin());
}

}  // namespace quorvel
