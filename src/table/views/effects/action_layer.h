#pragma once

#include <array>

#include "app/core/held.h"
#include "model/records/table.h"
#include "model/records/user_id.h"
#include "widgets/view.h"

namespace quorvel {

class LMVMingTangAction;

// The table's passing effects: what is announced, what flies and what floats. None of it is the state of the hand.
// Effects that must outlive clearAction() are put on the effects layer beside it.
class LMVActionLayer : public Listening<Layer> {
 public:
  struct Curve {
    Point end, control1, control2;
  };

  static std::shared_ptr<LMVActionLayer> create();

  // Announcements and voices
  void addAction(SEAT seat, ACTIONTYPE type);
  void cardEffectAction(SEAT seat, int cardId);
  // Removes what is on this layer, unless the exchanged cards are in the air.
  void clearAction();

  // The status in the middle of the table, one at a time
  void addActionByType(ACTIONTYPE type);
  void onRemoveAction();
  void sceneChangeUpdate();

  // Card flights
  void playEatAction(const KKEATACTIONINFO& eat);
  // A peng, wei, chou-wei or crook.
  void playDoAction(const KKGAMEACTIONINFO& meld);
  // A ti, pao or sleek.
  void playPaoAction(const KKGAMEACTIONINFO& meld);
  void playBrightTiAction(const KKGAMEACTIONINFO& tis);
  void playAbandonAction(UserId user);
  void playCardToHandAction(UserId user);
  static Curve getBezierConfig(Point from, Point to);

  // Wins
  void playHuAction(SEAT seat);
  void playFangpaoAction(SEAT seat);
  void playXueLiuHuActionList(SEAT seat, const std::vector<int>& patterns, int huKind);
  void clearArmature();

  // At the seats
  void ShowMoneyChange(const KKMONEYCHANGE& change);
  void playExpAction(SEAT seat, int expId);

  // The three-card exchange. Direction -1 passes each seat's cards to the next, any other to the one before.
  void showChangeThreeTurnAction(int direction);
  void playChangeThreeThink(SEAT seat);
  void playChangeThreeOver(SEAT seat);
  void startChangeThreeCardAction(int direction);
  // An exchange that is under way ends here, with the received cards in the hand.
  void clearChangeThreeAction();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void ShowCharmChange(const KKCHARMCHANGE& change);

  void hideChangeThreeTurnAction();
  void hideChangeThreeThink(SEAT seat);
  void hideChangeThreeOver(SEAT seat);
  void removeExchangeMarks();
  void layOutOwnChoice();
  void playChangeThreeCardAction(int direction);
  void revealReceivedCards(Point at);
  void abandonExchange();

  Held<> status_;
  Held<> hu_, huGlow_, fangPao_;
  std::shared_ptr<LMVMingTangAction> mingTang_;
  std::array<Held<>, 4> expressions_;  // by seat
  Held<> exchangeTurn_, ownChoice_;
  std::array<Held<>, 3> exchanged_;  // by the seat that gives them
  bool exchanging_ = false;
};

}  // namespace quorvel
