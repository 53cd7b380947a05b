#pragma once

#include "table/views/cards/card.h"

namespace quorvel {

inline constexpr int kCardsToChange = 3;

// A card of the own hand. It reports being dragged, and is chosen by a tap while three cards are to be changed.
class LMVTouchCard : public LMVCard {
 public:
  static std::shared_ptr<LMVTouchCard> create(int cardId, CardLook look, bool landscapeLook = false);
  using LMVCard::LMVCard;

  // The card on which the last drag began.
  static std::shared_ptr<LMVTouchCard> getTouchedCard();
  static void clearTouchedCard();

  bool getTouch() const { return touchable_; }
  // Dims a card that may not be played. In crooked hu it can still be moved within the hand.
  void setTouch(bool playable);
  void setCanTouch(bool touchable);
  bool getCanPlay() const { return canPlay_; }
  void setCanPlay(bool canPlay);
  bool getIsUp() const { return up_; }
  void setIsUp(bool up);
  // Where the card lies at rest, less what the next column covers.
  Rect getTouchRect() const { return touchRect_; }
  void setTouchRect(Rect rect) { touchRect_ = rect; }

 protected:
  void onExit() override;

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void endDrag(const Touch& touch);
  void toggleChosen();
  void refreshTint();

  Rect touchRect_;
  bool touchable_ = true, canPlay_ = true, dimmed_ = false, up_ = false, moving_ = false;
};

}  // namespace quorvel
