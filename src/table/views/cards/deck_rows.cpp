/*
 * Lays out a seat's face-up rows as table cards: its melds, its discards, or its hand opened at
 * the end. Each update clears the deck, makes the cards anew and places them by seat, column and
 * row. For melds, the type decides which cards are turned down or dimmed. Melds and discards are
 * also kept in rowCards_, which the light update walks later to find the cards that match an id.
 */
#include "app/core/app_model.h"
#include "model/game_model.h"
#include "model/seat_model.h"
#include "rules/legality.h"
#include "table/views/cards/deck.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using util::LMVPostionUtil;

constexpr float kRevealSeconds = 1.5f;

bool hidesEveryWeiAndTi() {
  return appModel->getPlayType() == PLAYTYPE::kYongzhou || appModel->getPlayType() == PLAYTYPE::kQuorvel;
}

// Whether the other players may see no card of such a meld.
bool isSecret(CardType type) {
  // In these two game types both a wei and a ti are secret. Elsewhere a ti is not, and a wei is
  // only where checkShowWei denies showing it.
  if (hidesEveryWeiAndTi()) return CardsUtil::isWei(type) || CardsUtil::isTi(type);
  return CardsUtil::isWei(type) && !CardsUtil::checkShowWei(appModel->getPlayType());
}

bool showsOneCardOnly(CardType type) {
  return CardsUtil::isAnyWei(type) || CardsUtil::isTi(type) || type == CardType::kCrook || type == CardType::kSleek;
}

bool isEaten(CardType type) {
  using enum CardType;
  constexpr CardType kEaten[] = {kSmall123, kSmall2710, kSmallSentence, kBig123,    kBig2710, kBigSentence,
                                 kTwist,    kCrook2710, kCrookSentence, kSmall1510, kBig1510};
  return std::ranges::count(kEaten, type) > 0;
}

// The secret test must come first, since a secret wei would also pass the one-card test and show a
// card. The own seat sees its secret meld dimmed, the others see backs.
void hideOrDim(LMVCard& card, const CardsType& meld, int index, SEAT seat) {
  if (isSecret(meld.type)) {
    seat == kOwnSeat ? card.setColour(kDimmedCard) : card.turnFaceDown();
  } else if (showsOneCardOnly(meld.type)) {
    // One card stays up, normally the last: of four cards, index 3. A chou wei in the two hiding
    // game types keeps index 0 instead.
    const bool showsFirst = CardsUtil::isChouWei(meld.type) && hidesEveryWeiAndTi();
    if (index != (showsFirst ? 0 : std::ssize(meld.cards) - 1)) card.turnFaceDown();
  } else if (isEaten(meld.type) && index == std::ranges::find(meld.cards, meld.takeCard) - meld.cards.begin()) {
    // Only the first card equal to takeCard is dimmed, even if the meld holds it twice. If it is
    // absent, find gives the end, an index that no row reaches.
    card.setColour(kDimmedCard);
  }
}

}  // namespace

std::shared_ptr<LMVCard> LMVDeck::addRowCard(int cardId) {
  return add(LMVCard::create(cardId, CardLook::kTable), {.anchor = anchor::kCentre});
}

void LMVDeck::updateEnterCards(const Melds& melds, SEAT seat) {
  clear();
  // Counts down, so of three columns 2 is added first and 0 last.
  for (int column = static_cast<int>(melds.size()); column-- > 0;) {
    const CardsType& meld = melds[column];
    for (int row = 0; row < std::ssize(meld.cards); ++row) {
      const auto card = addRowCard(meld.cards[row]);
      // A card that cannot be made leaves a gap, because the row still counts on.
      if (!card) continue;
      // updateCardLight reads this type back to tell whether the card is secret.
      card->setPlayCardType(meld.type);
      card->setPosition(LMVPostionUtil::getMeldPos(seat, column, row));
      hideOrDim(*card, meld, row, seat);
      rowCards_.push_back(card);
    }
  }
}

// In blood flow the cards that the seat has won with follow its discards.
void LMVDeck::updateAbandonCards(const CardIds& cardIds, SEAT seat) {
  clear();
  CardIds shown = cardIds;
  if (appModel->getPlayType() == PLAYTYPE::kBloodFlow) {
    const UserId user = getModel<LMVSeatModel>().getUserIdBySeat(seat);
    std::ranges::copy(getModel<LMVGameModel>().getHuCards(user), std::back_inserter(shown));
  }
  for (int i = 0; i < std::ssize(shown); ++i) {
    const auto card = addRowCard(shown[i]);
    if (!card) continue;
    card->setScale(LMVPostionUtil::getDiscardScale(seat));
    // The won cards start where the discards end: with five discards and two won cards, indexes 5
    // and 6 are lit.
    card->setHuLightVisible(i >= std::ssize(cardIds));
    card->setPosition(LMVPostionUtil::getDiscardPos(seat, i));
    rowCards_.push_back(card);
  }
}

void LMVDeck::updateOtherHandCards(const Melds& columns, SEAT seat) {
  clear();
  const LMVGameModel& game = getModel<LMVGameModel>();
  const float wait = game.getIsHaiDiHu() ? game.getHuActionTime() : 0;
  std::size_t rows = 0;
  for (const CardsType& column : columns) rows = std::max(rows, column.cards.size());
  const float scale = LMVPostionUtil::getOpenHandScale(static_cast<int>(columns.size()), static_cast<int>(rows));
  const auto melds = static_cast<int>(game.getEnterCard(getModel<LMVSeatModel>().getUserIdBySeat(seat)).size());
  for (int column = static_cast<int>(columns.size()); column-- > 0;) {
    for (int row = 0; row < std::ssize(columns[column].cards); ++row) {
      const auto card = addRowCard(columns[column].cards[row]);
      if (!card) continue;
      card->setScale(scale);
      card->setPosition(LMVPostionUtil::getOpenHandPos(seat, melds, column, row, scale));
      card->setVisible(false);
      // The columns appear one after another within kRevealSeconds: six columns start at 0, 0.25,
      // up to 1.25 seconds after the wait. These cards do not enter rowCards_, so updateCardLight
      // leaves them alone.
      card->run(sequence(delay(wait + column * kRevealSeconds / columns.size()), show()));
    }
  }
}

void LMVDeck::updateCardLight(bool show, bool showHidden, int cardId) {
  for (const auto& card : rowCards_) {
    const bool matches = card->getCardId() == cardId && (showHidden || !isSecret(card->getPlayCardType()));
    // Putting out reaches every card whatever the id; lighting touches only the matches and leaves
    // the others as they are.
    if (!show || matches) card->setLightVisible(show);
  }
}

}  // namespace quorvel
