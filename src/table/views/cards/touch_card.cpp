/*
 * Turns touches on a hand card into a drag or, while three cards are being changed, into a tap
 * that chooses it. A drag runs from onTouchBegan through onTouchMoved to endDrag, reporting each
 * step as an event, and moving_ is set only in between. Leaving the scene ends it too, but without
 * a drop. The playable, raised and dimmed states are set from outside and meet in one tint.
 */
#include "table/views/cards/touch_card.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "widgets/click.h"

namespace quorvel {
namespace {

constexpr int kChoiceChanged = 1;

// Weak, so remembering the card does not keep it alive. It outlasts the drag itself, until it is
// cleared, another drag begins or the card is destroyed.
std::weak_ptr<LMVTouchCard> touchedCard;

bool isChangingThree() { return getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kSwitchCards; }

void putOutLights() { dispatchEvent(NTF_UPDATE_USER_CARDLIGHT, CardLight{}); }

}  // namespace

std::shared_ptr<LMVTouchCard> LMVTouchCard::create(int cardId, CardLook look, bool landscapeLook) {
  auto card = std::make_shared<LMVTouchCard>(cardId, look, landscapeLook);
  if (!card->init()) return nullptr;
  card->touchRect_ = card->boundingBox();
  // The handlers hold a plain pointer, which does not keep the card alive, so they may run only
  // while it exists.
  card->listenToTouches({.began = std::bind_front(&LMVTouchCard::onTouchBegan, card.get()),
                         .moved = std::bind_front(&LMVTouchCard::onTouchMoved, card.get()),
                         .ended = std::bind_front(&LMVTouchCard::onTouchEnded, card.get()),
                         .cancelled = std::bind_front(&LMVTouchCard::endDrag, card.get()),
                         .swallow = true});
  return card;
}

std::shared_ptr<LMVTouchCard> LMVTouchCard::getTouchedCard() { return touchedCard.lock(); }

void LMVTouchCard::clearTouchedCard() { touchedCard.reset(); }

void LMVTouchCard::setTouch(bool playable) {
  // In this game type touchable_ keeps its value, so a dimmed card can still be dragged although
  // canPlay_ turns false.
  if (appModel->getPlayType() != PLAYTYPE::kYueyang) touchable_ = playable;
  // This may refresh the tint while dimmed_ is still old, hence the refresh after dimmed_ is set.
  if (!playable) setIsUp(false);
  dimmed_ = !playable;
  refreshTint();
  setCanPlay(playable);
}

void LMVTouchCard::setCanTouch(bool touchable) {
  touchable_ = touchable;
  setCanPlay(touchable);
}

void LMVTouchCard::setCanPlay(bool canPlay) {
  canPlay_ = canPlay;
  if (!canPlay) setTingVisible(false, 0);
}

void LMVTouchCard::setIsUp(bool up) {
  // If nothing changes, actions that are running on the card are left to finish.
  if (std::exchange(up_, up) == up) return;
  stopAllActions();
  refreshTint();
}

// Being raised and being dimmed share one colour, so ending one must not whiten a card that still
// has the other.
void LMVTouchCard::refreshTint() { setColour(up_ || dimmed_ ? kDimmedCard : kWhite); }

bool LMVTouchCard::onTouchBegan(const Touch& touch) {
  if (!isShown() || !contains(touch.position)) return false;
  // Asked before touchable_, so a card that is locked for play can still be chosen. moving_ stays
  // false, which makes the end of this touch a tap.
  if (isChangingThree()) return true;
  if (!touchable_) return false;
  changeCard(CardLook::kPlayed);
  moving_ = true;
  touchedCard = std::static_pointer_cast<LMVTouchCard>(shared_from_this());
  dispatchEvent(NTF_CARD_BEGIN, CardTouch{parent()->toLocal(touch.position), getCardId()});
  dispatchEvent(NTF_UPDATE_USER_CARDLIGHT, CardLight{true, getCardId()});
  return true;
}

void LMVTouchCard::onTouchMoved(const Touch& touch) {
  if (moving_) dispatchEvent(NTF_CARD_MOVE, CardTouch{parent()->toLocal(touch.position), getCardId()});
}

void LMVTouchCard::onTouchEnded(const Touch& touch) {
  if (moving_) return endDrag(touch);
  if (isChangingThree() && getModel<LMVGameModel>().getCanSelectCard() && hasSelectMark()) toggleChosen();
}

void LMVTouchCard::endDrag(const Touch& touch) {
  // Clearing the flag first lets a drag end only once: if the drop makes the card leave the scene,
  // onExit finds no drag. A cancelled tap stops here as well.
  if (!std::exchange(moving_, false)) return;
  changeCard(CardLook::kHand);
  // The drop carries the touch position as it came, while the finish carries it in the parent's
  // space.
  dispatchEvent(EVT_DROP_HAND_CARD, touch.position);
  dispatchEvent(NTF_CARD_FINISH, parent()->toLocal(touch.position));
  putOutLights();
}

// The hand was redrawn under the finger, so this drag gets no drop. Its traces go in the next frame, because the
// table may be in the middle of being taken down.
void LMVTouchCard::onExit() {
  if (std::exchange(moving_, false)) {
    // The closure captures nothing of the card, which may be gone when it runs.
    runOnEngineThread([] {
      dispatchEvent(NTF_MOVE_END);
      putOutLights();
    });
  }
  LMVCard::onExit();
}

// The choice is told before the mark is shown: a fourth card drops the first, whose mark goes first.
void LMVTouchCard::toggleChosen() {
  playClickSound();
  const bool chosen = !getSelectVisible();
  dispatchEvent(EVT_CHOOSE_CARD_TO_CHANGE, ChangeChoice{getCardId(), chosen});
  setSelectVisible(chosen);
  // These events name the card by its node tag, the choice above by its card id.
  dispatchEvent(chosen ? NTF_PUSH_SWITCH_HAND_CARD : NTF_REMOVE_SWITCH_HAND_CARD, tag());
  dispatchEvent(EVT_SWITCH_CARD, kChoiceChanged);
}

}  // namespace quorvel
