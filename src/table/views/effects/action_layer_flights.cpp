/*
 * Flies copies of cards over the effects layer to a meld, to the abandoned cards or into a hand.
 * The card in play is read from the game model and starts at its seat's play position, while the
 * other cards of a meld start from a MeldFlight's origin. Both ways end in fly(), which adds the
 * copy, runs the flight and removes it. Target columns are counted from the model's melds, so the
 * model must already hold the new meld when a flight starts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "table/views/cards/card.h"
#include "table/views/effects/action_layer.h"
#include "table/views/effects/voice.h"
#include "table/views/table_positions.h"

// Every flying card is a copy that removes itself on landing; the decks draw what stays.
namespace quorvel {
namespace {

using util::LMVPostionUtil;

constexpr float kFlightSeconds = 0.3f;
constexpr float kUntilRowIsRedrawn = 0.07f;  // Without it the cards would blink as they land.
constexpr int kGroupSize = 3;
constexpr int kTiSize = 4;

enum class Side { kFace, kBack };
// Unscoped, so that the integer meld.tag can be compared with it directly.
enum MeldSource : int { kFromHand = 0, kOnTable = 1 };

LMVGameModel& game() { return getModel<LMVGameModel>(); }

// A null card is passed over, so one that cannot be created does not stop the others.
void fly(const NodePtr& card, Point from, float scale, Action flight) {
  if (!card) return;
  appView->getLayer(LAYER::kEffects)->add(card, {.at = from, .anchor = anchor::kCentre, .scale = scale});
  card->run(sequence(std::move(flight), delay(kUntilRowIsRedrawn), removeSelf()));
}

Action glide(Point to, float scale, float seconds = kFlightSeconds) {
  return together(moveTo(seconds, to), scaleTo(seconds, scale));
}

// Flies the card in play with the drawn or played icon, and with its back visible unless it was
// shown. The model is read at the call, so it must still hold this card then.
void flyCardInPlay(float scale, Action flight) {
  const KKPLAYCARDS played = game().getCurCardData();
  const auto card = LMVCard::create(played.cardId, CardLook::kPlayed);
  if (!card) return;
  card->setPlayTagTexture(game().getCurIsDraw() ? "icon/icon_mo.png" : "icon/icon_da.png");
  card->setPlayBackVisible(!played.shown);
  fly(card, LMVPostionUtil::getPlayPos(played.seat), scale, std::move(flight));
}

// The final 0.2 applies to a card in the kPlayed look; cards in the kTable look land at scale 1.
void landCardInPlay(Point to, float scale = 0.8f) { flyCardInPlay(scale, glide(to, 0.2f)); }

float restingScale() { return oriented(0.8f, 1.f); }

// The cards of a seat on their way to its newest meld: large out of the own hand, small from another's head.
struct MeldFlight {
  SEAT seat;
  UserId user;
  float othersScale = 0.8f;

  bool own() const { return seat == kOwnSeat; }
  Point origin() const {
    return own() ? Point{stage().centre().x, oriented(100, 190)} : LMVPostionUtil::getHeadPos(seat);
  }
  // Between cards that start side by side, or one below the other.
  float columnGap() const { return own() ? 76 : 20; }
  float rowGap() const { return own() ? 76 : 32; }

  Point slot(int row, int columnsBack = 0) const {
    // Counts back from the newest column: with four melds in the model, 0 gives column 3 and 1
    // gives column 2.
    return LMVPostionUtil::getMeldPos(seat, game().getEnterCardSize(user) - 1 - columnsBack, row);
  }

  void send(int cardId, Point from, Point to, Side side = Side::kFace) const {
    const auto card = LMVCard::create(cardId, CardLook::kTable);
    if (card && side == Side::kBack) card->turnFaceDown();
    fly(card, from, own() ? 2 : othersScale, glide(to, 1));
  }
};

// The index counts the cards in meld.cards, not the one in play. A wei keeps its first card face
// down in every play type and shows the others only where checkShowWei() allows it.
Side sideInTriple(ACTIONTYPE type, int index) {
  if (type == ACTIONTYPE::kChouWei) return Side::kBack;
  if (type != ACTIONTYPE::kWei) return Side::kFace;
  return index > 0 && CardsUtil::checkShowWei(appModel->getPlayType()) ? Side::kFace : Side::kBack;
}

void sendEatCards(const MeldFlight& flight, const CardIds& cards, int groups) {
  // The card in play flies by itself, so its first match in the list is left out; a second card
  // with the same id is still sent. If there is no match, this equals the size and the whole list
  // is sent.
  const auto taken = std::ranges::find(cards, game().getCurCardData().cardId) - cards.begin();
  const bool twoGroups = groups == 2;
  const float dx = groups == 0 ? 0 : twoGroups && flight.own() ? flight.columnGap() : -flight.columnGap();
  for (int i = 0; i < std::ssize(cards); ++i) {
    const Point offset{dx, -flight.rowGap() * (twoGroups ? i - 1 : i)};
    if (i != taken) flight.send(cards[i], flight.origin() + offset, flight.slot(i + 1, groups));
  }
}

void sendCompareCards(const MeldFlight& flight, const CardIds& cards, int groups) {
  // Bounded by whole groups, so cards beyond the last full three are not sent.
  for (int i = 0; i < groups * kGroupSize; ++i) {
    const int group = i / kGroupSize;
    const int row = i % kGroupSize;
    const Point offset{flight.columnGap() * group, -flight.rowGap() * (row - 1)};
    // With two groups, group 0 goes one column back and group 1 into the newest. Card 4, for
    // example, is row 1 of group 1. The eaten cards have the column before both.
    flight.send(cards[i], flight.origin() + offset, flight.slot(row, groups - 1 - group));
  }
}

// The top card of a ti that is laid down from the dealt hand.
Point brightTiStart(const MeldFlight& flight, int group, int cardId) {
  if (!flight.own()) return flight.origin() + Point{32 * group, 50};
  Point start{stage().centre().x - 200, oriented(250, 390)};
  // The own ti rises from where its cards stood in the hand. If several positions carry the id the
  // last one counts, and if none does the start stays 200 left of the centre.
  for (const KKCARDPOS& left : game().getOutCardPosVec()) {
    if (left.cardId == cardId) start.x = left.position.x;
  }
  return start;
}

void greetWildCard(SEAT seat) {
  // A count of zero plays "laile", any other "youlaile".
  const bool again = game().getDrawWangBaTimes(seat) != 0;
  speakAt(seat, fmt::format("interest/sfx_lmv_wangba_{}.mp3", again ? "youlaile" : "laile"));
  dispatchEvent(EVT_GREETED_WILD_CARD, seat);
}

void sortOwnHand() {
  dispatchEvent(EVT_CARD_SORT, game().getSortCards());
  game().greyHandCards();
}

}  // namespace

void LMVActionLayer::playDoAction(const KKGAMEACTIONINFO& meld) {
  if (!LMVPostionUtil::hasSeat(meld.seat)) return;
  const MeldFlight flight{meld.seat, meld.userId};
  // The card in play takes row 0 and the cards from the hand follow from row 1.
  landCardInPlay(flight.slot(0));
  for (int i = 0; i < std::ssize(meld.cards); ++i) {
    flight.send(meld.cards[i], flight.origin(), flight.slot(i + 1), sideInTriple(meld.type, i));
  }
}

void LMVActionLayer::playPaoAction(const KKGAMEACTIONINFO& meld) {
  if (!LMVPostionUtil::hasSeat(meld.seat)) return;
  constexpr int kLastRow = 3;
  // The triple already lies on the table, so only the card in play flies, to the last row of the
  // meld found by its first card.
  if (meld.tag == kOnTable && !meld.cards.empty()) {
    landCardInPlay(LMVPostionUtil::getEnterAppointPos(meld.seat, meld.cards.front(), meld.userId, kLastRow));
  }
  // From the hand, the listed cards fill the rows from 0 and the card in play goes to row 3. A tag
  // that is neither source flies nothing more.
  if (meld.tag != kFromHand) return;
  const MeldFlight flight{meld.seat, meld.userId, 0.7f};
  landCardInPlay(flight.slot(kLastRow));
  for (int i = 0; i < std::ssize(meld.cards); ++i) {
    flight.send(meld.cards[i], flight.origin(), flight.slot(i),
                meld.type == ACTIONTYPE::kTi ? Side::kBack : Side::kFace);
  }
}

void LMVActionLayer::playEatAction(const KKEATACTIONINFO& eat) {
  if (!LMVPostionUtil::hasSeat(eat.seat)) return;
  const MeldFlight flight{eat.seat, eat.userId};
  // Whole threes only: six cards make two groups. The eaten cards then go two columns back, as the
  // groups take the newer columns.
  const int groups = static_cast<int>(eat.compareCards.size()) / kGroupSize;
  landCardInPlay(flight.slot(0, groups), restingScale());
  sendEatCards(flight, eat.eatCards, groups);
  sendCompareCards(flight, eat.compareCards, groups);
}

void LMVActionLayer::playBrightTiAction(const KKGAMEACTIONINFO& tis) {
  if (!LMVPostionUtil::hasSeat(tis.seat)) return;
  const MeldFlight flight{tis.seat, tis.userId, 0.7f};
  const PLAYTYPE playType = appModel->getPlayType();
  // In these two play types a ti lies wholly face down; elsewhere its last card is turned up.
  const bool showsLast = playType != PLAYTYPE::kYongzhou && playType != PLAYTYPE::kQuorvel;
  for (int group = 0; group < std::ssize(tis.cards) / kTiSize; ++group) {
    // The list is flat with four entries to a ti, so eight cards give groups starting at 0 and 4.
    // Only the first id of each four is read and sent four times.
    const int cardId = tis.cards[group * kTiSize];
    const Point top = brightTiStart(flight, group, cardId);
    for (int row = 0; row < kTiSize; ++row) {
      const Side side = showsLast && row == kTiSize - 1 ? Side::kFace : Side::kBack;
      // Group 0 lands in the newest column and later groups further back, so the model must count
      // all of them beforehand.
      flight.send(cardId, top - Point{0, flight.rowGap() * row}, flight.slot(row, group), side);
    }
  }
}

void LMVActionLayer::playAbandonAction(UserId user) {
  landCardInPlay(LMVPostionUtil::getAbandonPos(game().getCurCardData().seat, user), restingScale());
}

void LMVActionLayer::playCardToHandAction(UserId /*user*/) {
  const KKPLAYCARDS card = game().getCurCardData();
  const bool own = card.seat == kOwnSeat;
  const Point ownHand{stage().centre().x, LMVPostionUtil::posSeats[kOwnSeat].y + oriented(0, 140)};
  const Action flight = glide(own ? ownHand : LMVPostionUtil::getHeadPos(card.seat), 0.01f, 0.2f);
  // The own hand is sorted when the card has arrived, just before fly() removes the copy.
  flyCardInPlay(restingScale(), own ? sequence(flight, call(sortOwnHand)) : flight);
  // Outside the flight's sequence, so the greeting starts together with the card and not on
  // landing.
  if (card.cardId == kWildCard && appModel->getPlayType() == PLAYTYPE::kBloodFlow) greetWildCard(card.seat);
}

// The first control point is the start itself, so the second alone bends the path. Equal heights
// arch 250 above the middle; otherwise landscape dips 100 below it. Portrait dips 200 below, a
// fifth of the way across, or four fifths from the screen's centre line. From {100, 300} to {500,
// 100}, with the centre elsewhere, the point is {180, 0}.
LMVActionLayer::Curve LMVActionLayer::getBezierConfig(Point from, Point to) {
  const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  if (from.y == to.y) return {to, from, middle + Point{0, 250}};
  if (!isPortraitLayout()) return {to, from, middle - Point{0, 100}};
  const float share = from.x == stage().centre().x ? 0.8f : 0.2f;
  return {to, from, {std::lerp(from.x, to.x, share), middle.y - 200}};
}

}  // namespace quorvel
