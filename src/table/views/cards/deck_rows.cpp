#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "model/game_model.h"
#include "model/seat_model.h"
#include "rules/legality.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

constexpr SEAT kRightSeat = 1, kTopSeatOfFour = 2;
constexpr float kNotchWidth = 40;
constexpr float kRevealSeconds = 1.5f;

bool isFourSeatTable() { return getModel<LMVSeatModel>().getSeats() == 4; }
bool isTopSeat(SEAT seat) { return seat == kTopSeatOfFour && isFourSeatTable(); }
float notchOffset() { return PlatformFunction::hasNotch() && !isPortraitLayout() ? kNotchWidth : 0; }

// How a row grows: where it starts, and which way (1 or -1) it runs across and down.
struct Flow {
  float start;
  int across, up;

  // Neighbours overlap by the margins of their pictures.
  Point place(Size card, Size overlap, int column, int row) const {
    return {static_cast<int>(start + across * (card.width - overlap.width) * column),
            static_cast<int>(up * (card.height - overlap.height) * row)};
  }
};

Flow meldFlow(SEAT seat) {
  if (seat == kRightSeat) return {0, -1, -1};
  return {isTopSeat(seat) ? 0 : notchOffset(), 1, -1};
}

Flow discardFlow(SEAT seat) {
  if (seat == kOwnSeat) return isPortraitLayout() ? Flow{0, 1, -1} : Flow{0, -1, 1};
  return seat == kRightSeat || isTopSeat(seat) ? Flow{0, -1, -1} : Flow{notchOffset(), 1, -1};
}

bool hidesEveryWeiAndTi() {
  return appModel->getPlayType() == PLAYTYPE::kYongzhou || appModel->getPlayType() == PLAYTYPE::kQuorvel;
}

// Whether the other players may see no card of such a meld.
bool isSecret(CardType type) {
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

void hideOrDim(LMVCard& card, const CardsType& meld, int index, SEAT seat) {
  if (isSecret(meld.type)) {
    seat == kOwnSeat ? card.setColour(kDimmedCard) : card.turnFaceDown();
  } else if (showsOneCardOnly(meld.type)) {
    const bool showsFirst = CardsUtil::isChouWei(meld.type) && hidesEveryWeiAndTi();
    if (index != (showsFirst ? 0 : std::ssize(meld.cards) - 1)) card.turnFaceDown();
  } else if (isEaten(meld.type) && index == std::ranges::find(meld.cards, meld.takeCard) - meld.cards.begin()) {
    card.setColour(kDimmedCard);
  }
}

}  // namespace

std::shared_ptr<LMVCard> LMVDeck::addRowCard(int cardId) {
  return add(LMVCard::create(cardId, CardLook::kTable), {.anchor = anchor::kCentre});
}

void LMVDeck::updateEnterCards(const Melds& melds, SEAT seat) {
  clear();
  const Flow flow = meldFlow(seat);
  for (int column = static_cast<int>(melds.size()); column-- > 0;) {
    const CardsType& meld = melds[column];
    for (int row = 0; row < std::ssize(meld.cards); ++row) {
      const auto card = addRowCard(meld.cards[row]);
      if (!card) continue;
      card->setPlayCardType(meld.type);
      card->setPosition(flow.place(card->size(), {5, 7}, column, row));
      hideOrDim(*card, meld, row, seat);
      rowCards_.push_back(card);
    }
  }
}

// In blood flow the cards that the seat has won with follow its discards, and all are smaller to make room.
void LMVDeck::updateAbandonCards(const CardIds& cardIds, SEAT seat) {
  clear();
  const bool bloodFlow = appModel->getPlayType() == PLAYTYPE::kBloodFlow;
  const float scale = !bloodFlow ? 1 : seat == kOwnSeat ? oriented(0.78f, 0.85f) : oriented(0.8f, 1.f);
  const int perRow = bloodFlow && !isFourSeatTable() ? 7 : 5;
  CardIds shown = cardIds;
  if (bloodFlow) {
    const UserId user = getModel<LMVSeatModel>().getUserIdBySeat(seat);
    std::ranges::copy(getModel<LMVGameModel>().getHuCards(user), std::back_inserter(shown));
  }
  const Flow flow = discardFlow(seat);
  for (int i = 0; i < std::ssize(shown); ++i) {
    const auto card = addRowCard(shown[i]);
    if (!card) continue;
    card->setScale(scale);
    card->setHuLightVisible(i >= std::ssize(cardIds));
    // The rows' places allow for cards that shrink towards their top right corner.
    const Point shift = card->centre() * (1 - scale);
    card->setPosition(flow.place(card->size() * scale, {6, 6}, i % perRow, i / perRow) + shift);
    rowCards_.push_back(card);
  }
}

void LMVDeck::updateOtherHandCards(const Melds& columns, SEAT seat) {
  clear();
  const LMVGameModel& game = getModel<LMVGameModel>();
  const float wait = game.getIsHaiDiHu() ? game.getHuActionTime() : 0;
  const Flow flow{0, seat == kRightSeat ? -1 : 1, -1};
  for (int column = static_cast<int>(columns.size()); column-- > 0;) {
    for (int row = 0; row < std::ssize(columns[column].cards); ++row) {
      const auto card = addRowCard(columns[column].cards[row]);
      if (!card) continue;
      card->setPosition(flow.place(card->size(), {8, 8}, column, row));
      card->setVisible(false);
      card->run(sequence(delay(wait + column * kRevealSeconds / columns.size()), show()));
    }
  }
}

void LMVDeck::updateCardLight(bool show, bool showHidden, int cardId) {
  for (const auto& card : rowCards_) {
    const bool matches = card->getCardId() == cardId && (showHidden || !isSecret(card->getPlayCardType()));
    if (!show || matches) card->setLightVisible(show);
  }
}

}  // namespace quorvel
