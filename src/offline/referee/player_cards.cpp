/*
 * Carries out one seat's moves on two groups of melds, the hand and those laid down. Melding takes
 * cards from the hand, which is regrouped, and lays a meld or raises a laid three to a four. The
 * hand is then tested for a playable card, and one failure marks the seat as defending from then
 * on. Legality is not tested here, so callers must pass moves that the hand can supply.
 */
#include "offline/referee/player_cards.h"

#include "rules/extraction.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel {

using namespace CardsUtil;

// Counted and read off in order, rather than gathered and sorted.
CardIds PlayerCardsInfo::getHandsCardIds() const {
  Tally tally;
  for (const CardsType& column : hand_) {
    if (!tally.fill(column.cards)) return transformHandCardsToVector(hand_);
  }
  return tally.sorted();
}

CardIds PlayerCardsInfo::getPlayerUseCards() const {
  CardIds cards = getHandsCardIds();
  // Every copy of a card that the ridge search names is withheld, so the list can be empty while
  // the hand is not.
  removeAllCopies(cards, judgeIsCanFindRidgeFromHandCards(hand_));
  return cards;
}

void PlayerCardsInfo::onDraw(int card) {
  CardIds cards = getHandsCardIds();
  cards.push_back(card);
  regroup(std::move(cards));
  checkHaveCardPlay();
}

void PlayerCardsInfo::onPlay(int card) {
  takeFromHand({card});
  // The qualified call skips any override of onPass. With kPengAndEat the card enters all three
  // lists: bad, peng and eat.
  PlayerCardsInfo::onPass(card, PassKind::kPengAndEat);
  checkDefend();
}

void PlayerCardsInfo::onPeng(int card) {
  takeAllFromHand(card);
  // Three copies are laid however many the hand gave, so the seat must hold the pair beforehand.
  lay(CardIds(3, card), typeInSizeOf(card, CardType::kSmallPeng));
  checkDefend();
}

void PlayerCardsInfo::onWei(int card) {
  takeAllFromHand(card);
  const CardType type = yzCardIdInVec(card, bad_) ? CardType::kSmallChouWei : CardType::kSmallWei;
  lay(CardIds(3, card), typeInSizeOf(card, type), card);
  checkDefend();
}

void PlayerCardsInfo::onEat(int card, const CardIds& cards) {
  CardIds fromHand = cards;
  // Just one copy goes, the eaten card: eating 3 with {3, 3, 13} leaves {3, 13} to come from the
  // hand.
  yzDeletOneCardId(card, fromHand);
  if (fromHand.size() >= 2) layChi({card, fromHand[0], fromHand[1]}, fromHand);
  checkDefend();
}

void PlayerCardsInfo::onCompare(const CardIds& cards) {
  if (cards.size() >= 3) layChi({cards[0], cards[1], cards[2]}, cards);
  checkDefend();
}

void PlayerCardsInfo::onTi(int source, int card) { layFour(source, card, CardType::kSmallTi, card); }
void PlayerCardsInfo::onPao(int source, int card) { layFour(source, card, CardType::kSmallPao, 0); }

void PlayerCardsInfo::onDealtTi(int card) {
  // Two dealt tis make getEnterNotPlay true (2 - 0 > 1), and one skipPlay ends that (2 - 1 = 1).
  onTi(kSourceHand, card);
  ++dealtTis_;
}

void PlayerCardsInfo::onPass(int card, PassKind kind) {
  bad_.push_back(card);
  if (kind != PassKind::kNothing) addPengDiscard(card);
  if (kind == PassKind::kPengAndEat) addEatDiscard(card);
}

bool PlayerCardsInfo::checkHaveCardPlay() {
  const bool canPlay = CardsUtil::checkHaveCardPlay(hand_);
  defendUnless(canPlay);
  return canPlay;
}

void PlayerCardsInfo::takeFromHand(const CardIds& cards) { hand_ = arrangeHandWithout(hand_, cards, playType_); }

void PlayerCardsInfo::takeAllFromHand(int card) { takeFromHand(CardIds(getCardsCountByID(card, hand_), card)); }

CardsType& PlayerCardsInfo::lay(CardIds cards, CardType type, int takeCard) {
  return laid_.emplace_back(std::move(cards), type, takeCard);
}

void PlayerCardsInfo::raise(int card, CardType type) {
  for (CardsType& meld : laid_) {
    if (!isCopiesOf(meld, card, 3)) continue;
    meld.cards.push_back(card);
    meld.type = type;
    // A pao keeps the meld's earlier takeCard.
    if (isTi(type)) meld.takeCard = card;
  }
}

void PlayerCardsInfo::regroup(CardIds cards) { hand_ = arrangeHand(std::move(cards), playType_); }

void PlayerCardsInfo::layChi(CardIds meld, const CardIds& fromHand) {
  takeFromHand(fromHand);
  sortColumnCards(meld);
  const CardType type = judgeCardType(meld, playType_);
  lay(std::move(meld), type);
}

void PlayerCardsInfo::layFour(int source, int card, CardType small, int takeCard) {
  if (source == kSourceHand) {
    takeAllFromHand(card);
    lay(CardIds(4, card), typeInSizeOf(card, small), takeCard);
  } else if (source == kSourceLaid) {
    raise(card, typeInSizeOf(card, small));
  }
  // Counted for any source, even one that moved no card.
  ++tiPaoCount_;
  checkDefend();
}

void PlayerCardsInfo::checkDefend() { defendUnless(checkCanPlay(hand_)); }

}  // namespace quorvel
