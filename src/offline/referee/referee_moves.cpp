// Carrying out what has been decided.
#include <algorithm>

#include "offline/referee/referee.h"

namespace quorvel {

using namespace CardsUtil;

// A hu ends the hand, so it makes no meld and leaves the turn alone. For other options the meld
// comes first, then the turn goes to the seat that took the card. An option whose seat does not
// exist changes nothing.
void Rules::carryOut(const __OPTION__& option) {
  if (!hasSeat(option.seat)) return;
  if (isHu(option.type)) {
    onHu(option.seat, state_.curCard);
    return clearQueues();
  }
  makeMeld(option);
  setTurn(option.seat);
  setIsTiOrPao(option.type == Option::kTi || option.type == Option::kPao || option.type == Option::kSleek);
  // The queues outlive the move only if it was automatic and the same seat could also hu. Then
  // just the option carried out is taken away, and the seat can still answer the hu.
  if (!isAutomatic(option.type) || !hasHuOption(option.seat)) return clearQueues();
  deletAllQueneOption(option);
  deletQueneOption(option);
}

// The sources that onTi and onPao return are not needed here. A type without a case, such as
// kSleek, lays nothing, though carryOut still moves the turn for it.
void Rules::makeMeld(const __OPTION__& option) {
  switch (option.type) {
    case Option::kTi:
      onTi(option.seat, state_.curCard);
      break;
    case Option::kPao:
      onPao(option.seat, state_.curCard);
      break;
    case Option::kWei:
    case Option::kChouWei:
      return onWei(option.seat, state_.curCard);
    case Option::kPeng:
      return onPeng(option.seat, state_.curCard);
    case Option::kEat:
      return onEat(option);
    default:
      break;
  }
}

// The card list is the same card repeated: a peng of 105 is recorded as 105, 105, 105.
void Rules::recordMove(int seat, int card, Option type, int copies) {
  check_.record.moves.push_back({seat, card, 0, type, CardIds(copies, card)});
}

void Rules::onPeng(int seat, int card) {
  if (!hasSeat(seat)) return;
  player(seat).onPeng(card);
  recordMove(seat, card, Option::kPeng, 3);
}

void Rules::onWei(int seat, int card) {
  if (!hasSeat(seat)) return;
  player(seat).onWei(card);
  recordMove(seat, card, Option::kWei, 3);
  // In these variants the card is remembered for the rest of play: onPlay takes the right to enter
  // from a seat that later plays a copy, and hasForfeited reads that.
  if (checkPlayWeiNotTouch(getPlayType())) state_.untouchableCards.push_back(card);
}

// The source was set by offerFour during the current check, so this must run before beginCheck
// resets check_. Without a valid seat the answer is -1.
int Rules::onTi(int seat, int card) {
  if (!hasSeat(seat)) return -1;
  player(seat).onTi(check_.fourSource, card);
  recordMove(seat, card, Option::kTi, 4);
  return check_.fourSource;
}

int Rules::onPao(int seat, int card) {
  if (!hasSeat(seat)) return -1;
  player(seat).onPao(check_.fourSource, card);
  recordMove(seat, card, Option::kPao, 4);
  return check_.fourSource;
}

void Rules::onEat(const __OPTION__& option) {
  if (!hasSeat(option.seat)) return;
  PlayerCardsInfo& eater = player(option.seat);
  eater.onEat(option.card, option.cards);
  eater.onCompare(option.compare1);
  eater.onCompare(option.compare2);
  // The whole option is kept, as recordMove could not hold the mixed cards and the compare groups.
  check_.record.moves.push_back(option);
}

void Rules::onPass(int seat) {
  if (!hasSeat(seat)) return;
  PassKind kind = PassKind::kNothing;
  // The queue must be read before it is cleared below, since what the seat gives up depends on
  // what it was offered.
  if (findOption(seat, Option::kPeng) || findOption(seat, Option::kEat)) {
    // The seat before the card's owner could not have eaten it, so it does not give that up.
    kind = seatAfter(seat) == getLastDrawOrPlay() ? PassKind::kPeng : PassKind::kPengAndEat;
  }
  doQueneClearBySeat(seat);
  player(seat).onPass(state_.curCard, kind);
  recordMove(seat, state_.curCard, Option::kPass);
}

void Rules::onHu(int seat, int card) {
  if (!hasSeat(seat)) return;
  endHand(seat, false);
  // The win is worked out afresh, because checkCanHu offers the hu without keeping its result.
  WinResult win = testWin(seat, card, seat == state_.turn, check_.bankerCanHu);
  state_.wildWin = win.wildWin;
  if (!win) return;

  // A ti or wei that the winning card made from the hand was not there before it.
  Melds preLaid = getPlayerEnterCardsInfo(seat);
  if (check_.entries[seat] == EnterType::kWei || check_.entries[seat] == EnterType::kTiFromHand) {
    // Only the meld of the winning card goes. If 105 made a wei, the three 105 are dropped from
    // the copy, while a wei of 203 stays.
    std::erase_if(preLaid, [&](const CardsType& meld) {
      return (isWei(meld.type) && isCopiesOf(meld, card, 3)) || (isTi(meld.type) && isCopiesOf(meld, card, 4));
    });
  }
  adoptWin(seat, std::move(win), std::move(preLaid));
  recordHu(seat, card);
}

void Rules::adoptWin(int seat, WinResult win, Melds preLaid) {
  state_.huCards = std::move(win.winCards);
  // The hand must be copied before setHandsCards replaces it with the winning layout.
  state_.preHand = getPlayerHandCards(seat);
  state_.preLaid = std::move(preLaid);
  player(seat).setHandsCards(std::move(win.hand));
  player(seat).setEnterCardIds(std::move(win.laid));
}

void Rules::recordHu(int seat, int card) {
  state_.wonAtStart = check_.selectTianHu && state_.canTianHu;
  recordMove(seat, card, state_.wonAtStart ? Option::kStartHu : Option::kHu);
}

void Rules::onNoOption() {
  // A bright card that nobody wins on stays the banker's.
  if (!(check_.selectTianHu && state_.firstPlay)) {
    player(getLastDrawOrPlay()).addDiscard(state_.curCard);
    // A played card has already moved the turn in onPlay; only a drawn one still has to. Either
    // way the seat before the turn is then the card's owner, which the record below relies on.
    if (state_.isDrawCard) onTurn();
    check_.discarded = true;
  }
  recordMove(seatAfter(state_.turn, -1), state_.curCard, Option::kNone);
  clearQueues();
}

// The flag makes the next checkCanPlay go straight to the test for a playable card, and is spent
// there.
void Rules::cardToHanOption() {
  state_.cardToHand = true;
  clearQueues();
}

}  // namespace quorvel
