#pragma once

#include <gtest/gtest.h>

#include "standin/game_server.h"

namespace quorvel {

class Clock;

// The stand-in game server on the test's clock. Call catchUp() before every frame: Player::setBeforeFrame.
class SteppedGameServer : public standin::GameServer {
 public:
  explicit SteppedGameServer(const Clock& clock, standin::GameOptions options = {});

  // Lets the time pass that the clock has moved on, and returns once the app has read whatever was written to it.
  void catchUp();

  // The processor time that the server has spent on this thread.
  double serverSeconds() const { return serverSeconds_; }

  int count(std::string_view requestName) const { return static_cast<int>(requests(requestName).size()); }
  // The own hand, and every seat's melds, discards and beans or score, as the app's models have them.
  testing::AssertionResult agreesWithApp() const;

 private:
  const Clock& clock_;
  double seconds_;
  double serverSeconds_ = 0;
};

}  // namespace quorvel
