/*
 * Keeps the cards of one seat and grays out those its melds have used. A crook, a peng or an eat
 * adds to gray_, and checkGray then puts the seat on the defensive once no playable card is left.
 */
#include "offline/referee/crook_player_cards.h"

#include "rules/hand_layout.h"
#include "rules/option.h"

namespace quorvel {

using namespace CardsUtil;

CardIds PlayerInfoCrook::getPlayerUseCards() const {
  CardIds cards = getHandsCardIds();
  removeAllCopies(cards, gray_);
  return cards;
}

void PlayerInfoCrook::onCrook(int card) { layThree(card, CardType::kCrook); }
void PlayerInfoCrook::onPeng(int card) { layThree(card, CardType::kCrookPeng); }

void PlayerInfoCrook::onSleek(int source, int card) {
  // Onto a crook goes either the drawn card or the copy that was left in the hand.
  takeAllFromHand(card);
  if (source == kSourceHand) {
    lay(CardIds(4, card), CardType::kSleek, card).sourceTag = kSleekFromHandTag;
  } else {
    raise(card, CardType::kSleek);
  }
  checkGray();
}

void PlayerInfoCrook::onEat(int card, const CardIds& cards, bool selfDrawn) {
  // One copy of the eaten card is taken out, so card 7 with {7, 8, 9} leaves {8, 9} to come from
  // the hand. With fewer than two left no meld is laid, though the discard is still noted.
  CardIds fromHand = cards;
  yzDeletOneCardId(card, fromHand);
  if (fromHand.size() >= 2) {
    takeFromHand(fromHand);
    CardIds meld{card, fromHand[0], fromHand[1]};
    sortColumnCards(meld);
    const CardType type = judgeCardTypeByHandCands(meld);
    lay(std::move(meld), type, card).selfMade = selfDrawn;
    for (int completing : getSentenceByHalf(card, fromHand)) gray_.push_back(completing);
  }
  addPengDiscard(card);
  checkGray();
}

void PlayerInfoCrook::onPass(int card, PassKind kind) {
  PlayerCardsInfo::onPass(card, kind);
  if (kind != PassKind::kPengAndEat) return;
  for (CardIds& pair : findSentence(card, getHandsCardIds())) badEnter_.push_back(std::move(pair));
}

void PlayerInfoCrook::layThree(int card, CardType type) {
  takeFromHand({card, card});
  lay(CardIds(3, card), type, card);
  gray_.push_back(card);
  checkGray();
}

// Run after a change to the hand or to gray_, as either can use up the last playable card.
void PlayerInfoCrook::checkGray() { defendUnless(!getPlayerUseCards().empty()); }

}  // namespace quorvel
