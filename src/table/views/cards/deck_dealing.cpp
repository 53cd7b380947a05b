/*
 * Plays the deal over a hand that is already laid out. doAnim() hides the cards, then runs three
 * things side by side: a fan of backs that folds up, backs that fly from the stock to the columns,
 * and the cards appearing one by one. The deal ends through onAnimDone(), which frees the hand and
 * announces it, or through removeAnim(), which cuts it short; dealing_ tells disable() and
 * removeAnim() whether it is still going on.
 */
#include <cmath>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/music.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

constexpr int kFanBacks = 24;
constexpr int kBacksPerColumn = 4;
constexpr float kFanSecondsPerColumn = 0.2f;
constexpr float kDealSecondsPerColumn = 0.3f;
constexpr float kLandscapeFanDepth = 200, kPortraitFanDepth = 580;  // below the top of the screen

NodePtr addBack(Node& parent, Point at, float rotation) {
  NodePtr back = parent.add(util::GetSpriteFromFile("card/card_play_black.png"), {.at = at, .scale = 0.5f});
  back->setRotation(rotation);
  return back;
}

float degreesFromUpright(float across, float down) { return std::atan2(std::abs(across), std::abs(down)) / radians(1); }

int seatCount() { return getModel<LMVSeatModel>().getSeats(); }

}  // namespace

void LMVDeck::doAnim() {
  removeDealEffects();
  stopAllActions();
  if (cards_.empty()) return onAnimDone();
  dealing_ = true;
  dealSound_ = util::LMVMusicUtil::PlayLoopingEffect("music/sfx_lmv_give_card.mp3");
  setHandInPlay(false);

  const auto columns = static_cast<float>(columns_.size());
  const Point stock{stage().centre().x, stage().size().height - oriented(kLandscapeFanDepth, kPortraitFanDepth)};
  spreadFan(stock, columns * kFanSecondsPerColumn);
  flyBacks(stock);
  revealCards(columns * kDealSecondsPerColumn);
  run(sequence(delay(columns * kDealSecondsPerColumn), call([this] { onAnimDone(); })));
}

void LMVDeck::setHandInPlay(bool inPlay) {
  for (const auto& card : cards_) {
    card->setTouch(inPlay);
    card->setCanTouch(inPlay);
    card->setVisible(inPlay);
  }
  setVisible(true);
}

// The fan folds from its last back to its first.
void LMVDeck::spreadFan(Point centre, float seconds) {
  fan_ = Node::create();
  openView(LAYER::kEffects, fan_);
  for (int i = 0; i < kFanBacks; ++i) {
    // Back i goes after (24 - i) / 24 of the time, so back 0 is the last to go, and its call stops
    // the sound.
    addBack(*fan_, centre, 90 + 7.5f * (i + 1))
        ->run(sequence(delay(seconds * (kFanBacks - i) / kFanBacks), call([this, i] { stopGiveCardEffect(i); }),
                       removeSelf()));
  }
}

void LMVDeck::flyBacks(Point from) {
  const int columns = static_cast<int>(columns_.size()), pitch = getCardDistance();
  const Point first = toWorld(cards_.front()->position());
  const float fall = stage().size().height - kLandscapeFanDepth - first.y - 100;
  const float firstAim = degreesFromUpright(from.x - first.x, fall);
  const float lastAim = degreesFromUpright(from.x - first.x + columns * pitch, fall);
  // Spreads the turn evenly, so that the last column's backs lie at 90 - firstAim - (lastAim + 90
  // - firstAim) = -lastAim.
  const float turnPerColumn = (lastAim + 90 - firstAim) / columns;

  flights_ = Node::create();
  openView(LAYER::kPage, flights_);
  for (int i = 0; i < columns * kBacksPerColumn; ++i) {
    const int column = i / kBacksPerColumn;
    const Point to = first + Point{column * pitch, 2 * getCardDistanceY() - 100};
    // Ten columns get forty backs, four each; the last sets off after 1.95 seconds and lands at
    // 2.45, within the 3 seconds of that deal.
    addBack(*flights_, from, 90 - firstAim - turnPerColumn * (column + 1))
        ->run(sequence(delay(0.05f * i), moveTo(0.5f, to), removeSelf()));
  }
}

// With each card of the own hand, every seat has been given one.
void LMVDeck::revealCards(float seconds) {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    cards_[i]->run(sequence(delay(seconds * i / cards_.size()), show(),
                            call([] { dispatchEvent(NTF_REFRESH_HEAP, seatCount()); })));
  }
}

void LMVDeck::onAnimDone() {
  // The order matters: disable() leaves the cards alone while dealing_ is set, and setHandInPlay()
  // frees them all, so the dimmed ones must be set after both.
  dealing_ = false;
  stopAllActions();
  setHandInPlay(true);
  disable(disabled_);
  dispatchEvent(EVT_DEAL_END);
  dispatchEvent(NTF_SHOW_SCREEN_CHANGE_TIP);
}

void LMVDeck::removeAnim() {
  if (std::exchange(dealing_, false)) {
    // The heap is set to where a full deal would leave it: 13 cards and four seats take 52 from
    // the count.
    const int dealt = static_cast<int>(cards_.size()) * seatCount();
    dispatchEvent(NTF_SET_HEAPCARDS, getModel<LMVRoomModel>().getCurrentRoomCardCount() - dealt);
  }
  stopAllActions();
  // The reveals run on the cards, not on the deck, so they are stopped one by one; left alone,
  // they would go on sending heap events.
  for (const auto& card : cards_) card->stopAllActions();
  removeDealEffects();
}

void LMVDeck::removeDealEffects() {
  stopGiveCardEffect(0);
  if (fan_) std::exchange(fan_, nullptr)->removeFromParent();
  if (flights_) std::exchange(flights_, nullptr)->removeFromParent();
}

void LMVDeck::stopGiveCardEffect(int fanIndex) {
  if (fanIndex == 0 && dealSound_ != 0) util::LMVMusicUtil::StopEffect(std::exchange(dealSound_, 0));
}

}  // namespace quorvel
