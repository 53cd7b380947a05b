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
  OfflineTableTest();

  // Starts the app if need be, and returns with the table waiting for the start button.
  void sitDown(PLAYTYPE playType, SCREENDIR direction = SCREENDIR::kLandscape);
  // For the next hand; see stackedDeck().
  static void stackDeck(int banker, std::initializer_list<std::string_view> hands, std::string_view stock);
  void startHand();
  // Plays on to the end of the hand, checking the table at every move, and then the result.
  void playOut(TablePlayer::Style style = TablePlayer::Style::kEager);
  bool handIsOver() const { return results.count() > 0; }
  void waitForResultDialog();

  // The screen takes a while to turn, as a phone's does.
  void tapTurnButton();
  bool isTurning() const { return turnsUnderWay_ > 0; }

  static const Rules& referee();
  static KKGAMERESULT result();
  void expectHandIsReferees() const;
  void expectOneSoundResult() const;
  // Every card of every meld and discard row, and of the revealed hands once the hand is over.
  void expectRowsAreReferees() const;

  TablePlayer me{player};
  Heard<> results{NTF_GAME_RESULT};

 private:
  bool started_ = false;
  int turnsUnderWay_ = 0;
};

}  // namespace quorvel
