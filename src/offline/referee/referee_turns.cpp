// Whose turn it is, and the card that it brings into play.
#include <algorithm>
#include <utility>

#include "offline/referee/referee.h"
#include "rules/discard_choice.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

// Far means too little hu xi or more than two loose groups. A hand with enough hu xi and two loose
// groups is not far; a third makes it so.
bool isFarFromWinning(const PlayerCardsInfo& player, PLAYTYPE playType) {
  const Melds& hand = player.getPlayerHandCards();
  const int huXi = getAccrualByEnterCards(player.getPlayerEnterCards()) + getAccrualByHandCards(hand);
  const auto looseGroups = std::ranges::count_if(hand, [](const CardsType& meld) {
    return meld.type == CardType::kPair || meld.type == CardType::kSingle || meld.type == CardType::kNone;
  });
  return huXi < getAccrualByPlayType(playType) || looseGroups > 2;
}

}  // namespace

void Rules::setTurn(int seat) {
  if (hasSeat(seat)) state_.turn = seat;
}

// Where the seat may not play, the turn is moved on here before the draw is announced, except
// where the turn has already moved or a defender keeps it.
TurnAction Rules::checkCanPlay() {
  if (state_.gameOver) return TurnAction::kOver;
  // Each flag is spent as it is read. If firstPlay was set, the second flag is not read and stays
  // for the next call.
  if (std::exchange(state_.firstPlay, false) || std::exchange(state_.cardToHand, false)) return playIfAble();
  PlayerCardsInfo& current = player(state_.turn);
  if (check_.tiOrPao && !current.getDefend()) {
    // The first ti or pao is followed by a play. From the second on the seat plays nothing and the
    // turn passes.
    if (current.getTiPaoCount() <= 1) return playIfAble();
    onTurn();
    return TurnAction::kDrawAfterSecondFour;
  }
  if (current.getEnterNotPlay() && !check_.discarded) {
    current.skipPlay();
    onTurn();
    return TurnAction::kDrawAfterSkippedPlay;
  }
  if (current.getDefend()) {
    // A defender already marked, with no ti or pao in this check, draws without the turn moving.
    // Otherwise passOverDefender sets the mark and moves the turn.
    return current.getFirstDefend() && !check_.tiOrPao ? TurnAction::kDrawAfterDefender : passOverDefender();
  }
  return check_.discarded ? TurnAction::kDraw : playIfAble();
}

// A seat with nothing it can play is treated as a defender from here on.
TurnAction Rules::playIfAble() {
  return player(state_.turn).checkHaveCardPlay() ? TurnAction::kPlay : passOverDefender();
}

TurnAction Rules::passOverDefender() {
  player(state_.turn).setFirstDefend(true);
  onTurn();
  return TurnAction::kDrawAfterDefender;
}

// Asks much the same as checkCanPlay, but spends no flag, moves no turn and does not look whether
// the hand holds a playable card.
bool Rules::needConCanPlay() const {
  if (state_.firstPlay) return true;
  const PlayerCardsInfo& current = getPlayer(state_.turn);
  if (current.getDefend()) return false;
  if (check_.tiOrPao) return current.getTiPaoCount() <= 1;
  return !check_.discarded && !current.getEnterNotPlay();
}

int Rules::onDraw() {
  // Zero is no card id, so it tells the caller that the heap is used up.
  if (state_.heap.empty()) return 0;
  turnUpCard();
  return state_.curCard;
}

// The heap must not be empty; onDraw checks that first. The next card is the last in the list.
void Rules::turnUpCard() {
  state_.curCard = state_.heap.back();
  state_.heap.pop_back();
  state_.isDrawCard = true;
  ++state_.drawCount;
}

void Rules::takeWildCard() { player(state_.turn).onDraw(kWildCard); }

bool Rules::IsShowCard() const {
  if (state_.firstPlay) return true;
  const int card = state_.curCard;
  const Melds& hand = getPlayerHandCards(getLastDrawOrPlay());
  // A card that makes a wei is settled first, by its own setting. After that, unless the variant
  // shows every ti, the card stays hidden if it makes four with the hand or with a laid wei.
  if (judgeIsCanLean(card, hand) != -1) return checkShowWei(getPlayType());
  if (checkShowLift(getPlayType())) return true;
  const Melds& laid = getPlayerEnterCardsInfo(getLastDrawOrPlay());
  const auto isWeiOfCard = [&](const CardsType& meld) { return isWei(meld.type) && meld.takeCard == card; };
  return judgeIsCanTi(card, hand) == -1 && std::ranges::none_of(laid, isWeiOfCard);
}

int Rules::onPlay(int seat, int card) {
  if (!hasSeat(seat)) return -1;
  player(seat).onPlay(card);
  // Playing a card that was laid as a wei costs the seat its right to enter, which hasForfeited
  // checks.
  if (yzCardIdInVec(card, state_.untouchableCards)) player(seat).setCanEntry(false);
  ++state_.playCount;
  state_.isDrawCard = false;
  state_.curCard = check_.record.playedCard = card;
  // The turn moves on before the options are checked, so that seatsThatMayEat finds the next seat
  // in turn.
  onTurn();
  return card;
}

int Rules::throwCardsAI(int seat, const std::vector<int>& computerSeats) const {
  if (!hasSeat(seat)) return -1;
  // The seats watched are those not run by the computer.
  const auto isWatched = [&](int other) { return std::ranges::find(computerSeats, other) == computerSeats.end(); };
  std::vector<CardIds> weakHands;
  std::vector<Melds> weakLaid;
  for (int other = seatAfter(seat); other != seat; other = seatAfter(other)) {
    // Only watched seats that are far from winning enter the search. If there are none, the choice
    // rests on the seat's own cards.
    if (!isWatched(other) || !isFarFromWinning(getPlayer(other), getPlayType())) continue;
    weakHands.push_back(getPlayerCards(other));
    weakLaid.push_back(getPlayerEnterCardsInfo(other));
  }
  if (weakHands.empty()) return AIUtils::search(getPlayerUseCards(seat), getPlayerEnterCardsInfo(seat), getPlayType());
  // The next seat's cards are passed on only if that seat is watched; otherwise the list is empty.
  const CardIds next = isWatched(seatAfter(seat)) ? getPlayerCards(seatAfter(seat)) : CardIds{};
  return AIUtils::search(getPlayType(), getPlayerUseCards(seat), weakHands, weakLaid, next);
}

}  // namespace quorvel
