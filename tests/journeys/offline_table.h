#pragma once

#include "app/events/table.h"
#include "model/records/table_enums.h"
#include "rules/play_type.h"
#include "support/app_test.h"

namespace quorvel {

class LMVDeck;
class LMVTouchCard;

// A player at an offline table, who acts by taps and drags alone.
class OfflineTableTest : public AppTest {
 protected:
  // Launches the app as `--offline-table` does, and returns with the table waiting for the start button.
  void sitDown(PLAYTYPE playType, SCREENDIR direction = SCREENDIR::kLandscape);
  void startHand();

  // False when the hand has ended instead.
  bool waitToBeAsked();
  bool mustPlay() const;
  bool isOffered(OPTION option) const;

  void choose(OPTION option);
  // Drags the card, or else any that may be played, over the line.
  void playCard(std::optional<int> cardId = {});
  // Plays on to the end of the hand: a hu if there is one, a peng, or a pass.
  void playOut();

  std::shared_ptr<LMVDeck> hand() const;
  void expectHandIsReferees() const;

 private:
  std::vector<OPTION> offer() const;

  Heard<> results_{NTF_GAME_RESULT};
};

}  // namespace quorvel
