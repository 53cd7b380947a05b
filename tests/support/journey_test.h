#pragma once

#include "standin/web_server.h"
#include "support/app_test.h"
#include "support/corpus_recorder.h"
#include "support/stepped_game_server.h"

namespace quorvel {

// The whole app against both stand-in servers, over real sockets. The game server's time is the test's; the clock
// stands still while anything is on its way, except for a request that the web server holds. Each frame the work in
// flight ends, the game server catches up, and what the work sent back comes in the order in which it was sent, so
// that a run does not change with the load. A request that the web server has no reply for fails the test.
class JourneyTest : public AppTest {
 protected:
  static constexpr std::int64_t kMyUserId = standin::WebServer::kFirstUserId;

  JourneyTest();
  ~JourneyTest() override;

  // Each returns in the hall, logged in at both servers: by way of the loading screen, or the quick way without it.
  void launchAndLogIn(LaunchOptions options = {});
  void startAndLogIn(SCREENDIR direction = SCREENDIR::kLandscape);
  void waitUntilOnline();
  static bool isOnline();

  // Raises the event and lets half a second pass.
  template <class Payload>
  void raise(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
    dispatchEvent(event, payload);
    player.wait(0.5f);
  }
  void raise(Event<> event) {
    dispatchEvent(event);
    player.wait(0.5f);
  }

  // The accounts made from now on have won so many hands already; quick start shows the levels only to a newcomer.
  void setHandsWon(int wins);
  // The clock that the app and the stand-in servers read shows this local time, "2026-02-06 09:30:00", from now on.
  void setLocalTime(const std::string& time);
  // Opens the sign-in calendar from the hall lying down, by way of the free beans, and lets it settle.
  void openSignIn();

  // The paths that the web server has been asked for, oldest first.
  std::vector<std::string> askedPaths() const;

  standin::WebServer web;
  SteppedGameServer game{*clock, web.share({})};
  CorpusRecorder recorder{web, game};

 private:
  void waitForWorkers() const;
};

}  // namespace quorvel
