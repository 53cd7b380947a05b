#pragma once

#include "app/events/table.h"
#include "model/records/game_result.h"
#include "rules/play_type.h"
#include "support/app_test.h"
#include "support/table_player.h"

namespace quorvel {

class Rules;

// A player at an offline table. Only the checks look at the referee.
class OfflineTableTest : public AppTest {
 protected:
  // Launches the app as `--offline-table` does, and returns with the table waiting for the start button.
  void sitDown(PLAYTYPE playType, SCREENDIR direction = SCREENDIR::kLandscape);
  void startHand();
  // Plays on to the end of the hand, checking the table at every move, and then the result.
  void playOut(TablePlayer::Style style = TablePlayer::Style::kEager);
  bool handIsOver() const { return results.count() > 0; }

  static const Rules& referee();
  static KKGAMERESULT result();
  void expectHandIsReferees() const;
  void expectOneSoundResult() const;

  TablePlayer me{player};
  Heard<> results{NTF_GAME_RESULT};
};

}  // namespace quorvel
