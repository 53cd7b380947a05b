#pragma once

#include "rules/play_type.h"
#include "support/journey_test.h"
#include "support/table_player.h"

namespace quorvel {

// A player in a matched room of the stand-in server, who acts by taps and drags alone.
class OnlineTableTest : public JourneyTest {
 protected:
  using Awaited = standin::TableState::Awaited;
  using Style = TablePlayer::Style;

  OnlineTableTest();

  // The seed decides the server's deals and the player's random moves.
  void setSeed(unsigned seed);
  // Logs in and joins the lowest room, and returns once the cards have been dealt; the table may offer to turn the
  // screen, as the server's configuration says.
  void sitDown(PLAYTYPE playType, SCREENDIR direction = SCREENDIR::kLandscape, bool turnable = false);
  // The same, but returns as soon as the room has been asked for.
  void join(PLAYTYPE playType, SCREENDIR direction = SCREENDIR::kLandscape, bool turnable = false);
  void waitForDeal();
  // From the hall by taps: blood flow's level screen, its quick start, its introduction, and the deal.
  void sitDownInBloodFlowFromTheHall();

  standin::TableState table() const { return game.tableOf(kMyUserId); }
  int rejoins() const { return game.count("REQUserReconn"); }
  // Waits until the app has handled all that it has been sent.
  void settle();
  // The server cannot be reached for so long, and the app logs in again.
  void dropConnection(float seconds);

  // Moves whenever the server waits for the player, each time after comparing the table with the server's.
  void playUntil(const std::function<bool()>& done, Style style = Style::kRandom);
  void playToTheEnd(Style style = Style::kRandom);
  void playFor(float seconds);
  void waitForResult();
  void continueFromResult();
  // An entry of the menu that folds out.
  void tapInMenu(std::string_view picture);

  // The models, and the cards, buttons and stock on the screen.
  testing::AssertionResult showsServersTable() const;

  TablePlayer me{player};
};

}  // namespace quorvel
