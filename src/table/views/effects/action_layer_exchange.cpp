/*
 * Plays the three-card exchange, from the waiting words and the chosen triples to the flights
 * between seats and the turning up of the received cards. startChangeThreeCardAction() leads to
 * playChangeThreeCardAction(), then revealReceivedCards(), then clearChangeThreeAction(). Each
 * later step is a delayed action of the layer under the tag kNextStep, so stopping that one tag
 * breaks the chain. exchanging_ is set from the start until abandonExchange() and tells whether
 * the closing event is still owed.
 */
#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/animation/armature.h"
#include "model/game_model.h"
#include "table/views/cards/card.h"
#include "table/views/effects/action_layer.h"
#include "table/views/effects/status_overlays.h"
#include "table/views/table_positions.h"

// The three-card exchange that opens a blood-flow hand.
namespace quorvel {
namespace {

using util::LMVPostionUtil;

constexpr int kSeats = 3;
constexpr int kToNextSeat = -1;
constexpr int kNextStep = 1;  // the tag of the layer's action that carries the exchange on
constexpr float kTurnSeconds = 0.15f;

LMVGameModel& game() { return getModel<LMVGameModel>(); }

std::string thinkName(SEAT seat) { return fmt::format("changeThink_{}", seat); }
std::string overName(SEAT seat) { return fmt::format("changeOver_{}", seat); }

void addToTriple(Node& triple, const NodePtr& card) {
  // The position uses the count before the card is added, giving x = -48, 0 and 48, so the triple
  // is centred on its node. The count has to be signed, or the first card's -1 would wrap.
  triple.add(card, {.at = {48 * (std::ssize(triple.children()) - 1), 0}});
  // Lets a fade of the triple reach its cards.
  triple.setCascadeOpacity(true);
}

NodePtr threeBacks() {
  const NodePtr triple = Node::create();
  for (int i = 0; i < 3; ++i) addToTriple(*triple, sprite("card/card_change_black.png"));
  return triple;
}

NodePtr threeFaces(const CardIds& cards) {
  const NodePtr triple = Node::create();
  for (const int cardId : cards) addToTriple(*triple, LMVCard::create(cardId, CardLook::kChangeThree));
  return triple;
}

// Each card gets the action itself, so the three turn separately and not as one block.
void runOnCards(const Node& triple, const Action& action) {
  for (const NodePtr& card : triple.children()) card->run(action);
}

void putForward(Node& triple, SEAT seat) {
  triple.setPosition(LMVPostionUtil::getHeadPos(seat));
  triple.setScale(0);
  triple.run(together(scaleTo(0.2f, 1), moveTo(0.2f, LMVPostionUtil::getChangeThreeCardPos(seat))));
}

}  // namespace

void LMVActionLayer::showChangeThreeTurnAction(int direction) {
  const auto arrows = Armature::create("lmv_changethree");
  exchangeTurn_.show(*this, arrows, {.at = {stage().centre().x, oriented(560, 865)}, .z = 1});
  if (arrows) arrows->play(direction == kToNextSeat ? 0 : 1);
}

void LMVActionLayer::hideChangeThreeTurnAction() { exchangeTurn_.reset(); }

void LMVActionLayer::playChangeThreeThink(SEAT seat) {
  // Removing the old words first keeps a single child under this name.
  hideChangeThreeThink(seat);
  const Point inward = oriented<Point>({214, -28}, {80, -154});
  const auto& heads = LMVPostionUtil::posSeats;
  // The offset is mirrored for seat 1: in landscape it is {-214, -28} there and {214, -28} for the
  // other seat.
  add(waitingWords("txt/txt_change_three_think.png"),
      {.at = seat == 1 ? heads[1] + Point{-inward.x, inward.y} : heads[2] + inward, .name = thinkName(seat)});
}

void LMVActionLayer::hideChangeThreeThink(SEAT seat) { removeChildByName(thinkName(seat)); }

void LMVActionLayer::playChangeThreeOver(SEAT seat) {
  // The own choice is held in ownChoice_ and not under overName(), which revealReceivedCards()
  // uses for the own seat.
  if (seat == kOwnSeat) return layOutOwnChoice();
  hideChangeThreeThink(seat);
  hideChangeThreeOver(seat);
  putForward(*add(threeBacks(), {.name = overName(seat)}), seat);
}

void LMVActionLayer::hideChangeThreeOver(SEAT seat) { removeChildByName(overName(seat)); }

void LMVActionLayer::layOutOwnChoice() {
  const CardIds chosen = game().getSwitchCards();
  CardIds hand = game().getMyCardIds();
  // Strikes the chosen cards from a local copy; the second event carries what is left of the hand.
  CardsUtil::delCard(hand, chosen);
  dispatchEvent(NTF_DELETE_HAND_CARD);
  dispatchEvent(EVT_HAND_WITHOUT_CARDS_TO_CHANGE, hand);
  putForward(*ownChoice_.show(*this, threeFaces(chosen)), kOwnSeat);
}

void LMVActionLayer::startChangeThreeCardAction(int direction) {
  // From here on clearAction() leaves the layer's children alone.
  exchanging_ = true;
  stopAction(kNextStep);
  if (!ownChoice_) return playChangeThreeCardAction(direction);
  // Cards that the server chose for the player stay in view for a moment.
  const float look = game().getSelectSucess() ? 0 : 0.5f;
  // Turns the cards until they stand edge-on, where they can be swapped for backs unseen.
  runOnCards(*ownChoice_, sequence(delay(look), cardTurn(kTurnSeconds, 0, 90)));
  // The flights start after 0.4 s, or after 0.9 s when the choice is first left in view.
  run(sequence(delay(look + kTurnSeconds + 0.25f), call([=, this] { playChangeThreeCardAction(direction); })),
      kNextStep);
}

void LMVActionLayer::playChangeThreeCardAction(int direction) {
  removeExchangeMarks();
  for (SEAT giver = 0; giver < kSeats; ++giver) {
    // Direction -1 sends 0 to 1, 1 to 2 and 2 to 0; any other sends 0 to 2, 1 to 0 and 2 to 1.
    // Adding kSeats - 1 instead of subtracting 1 keeps the remainder from going negative.
    const SEAT receiver = (giver + (direction == kToNextSeat ? 1 : kSeats - 1)) % kSeats;
    const Point from = LMVPostionUtil::getChangeThreeCardPos(giver);
    const Curve curve = getBezierConfig(from, LMVPostionUtil::getChangeThreeCardPos(receiver));
    const Action passing = sequence(delay(0.5f), bezierTo(0.5f, curve.control1, curve.control2, curve.end), delay(1));
    Node& triple = *exchanged_[giver].show(*this, threeBacks(), {.at = from});
    if (receiver != kOwnSeat) {
      triple.run(sequence(passing, fadeOut(0.1f), removeSelf()));
      continue;
    }
    triple.run(passing);
    runOnCards(triple, sequence(delay(passing.duration()), cardTurn(kTurnSeconds, 0, -90), hide()));
    // Passing takes 2 s and the turn 0.15 s, so the faces appear just as the backs are hidden. One
    // giver alone has the own seat as receiver, so this step is scheduled once.
    run(sequence(delay(passing.duration() + kTurnSeconds), call([=, this] { revealReceivedCards(curve.end); })),
        kNextStep);
  }
}

void LMVActionLayer::revealReceivedCards(Point at) {
  const NodePtr received = add(threeFaces(game().getSwitchResult()), {.at = at, .name = overName(kOwnSeat)});
  // The faces start edge-on and turn to the front, completing the turn that the backs began.
  for (const NodePtr& card : received->children()) card->setTurn(90);
  runOnCards(*received, cardTurn(kTurnSeconds, 90, -90));
  const Point hand = LMVGameModel::getOutCardPos(1, 1, 2);
  const Action joining = sequence(delay(kTurnSeconds + 0.5f), together(scaleTo(1, 1.3f), moveTo(1, hand)));
  received->run(joining);
  run(sequence(delay(joining.duration()), call([this] { clearChangeThreeAction(); })), kNextStep);
}

void LMVActionLayer::clearChangeThreeAction() {
  // Has to be read before abandonExchange() clears it. Thus the event goes out once for an
  // exchange under way, and a call outside one only removes marks.
  const bool cardsAreOwed = exchanging_;
  abandonExchange();
  if (!cardsAreOwed) return;
  hideChangeThreeTurnAction();
  dispatchEvent(EVT_EXCHANGE_BROKEN_OFF);
}

void LMVActionLayer::abandonExchange() {
  exchanging_ = false;
  stopAction(kNextStep);
  removeExchangeMarks();
}

// Also runs as the flights begin, when it clears the choices that the flying triples replace.
void LMVActionLayer::removeExchangeMarks() {
  for (SEAT seat = 0; seat < kSeats; ++seat) {
    hideChangeThreeOver(seat);
    hideChangeThreeThink(seat);
    exchanged_[seat].reset();
  }
  ownChoice_.reset();
}

}  // namespace quorvel
