#pragma once

#include <gtest/gtest.h>

#include "support/player.h"

namespace quorvel {

// The engine without a window and without a scene: a stepped clock, fixed seeds, all resources, an empty writable
// folder of its own, and the log kept, to be printed if the test fails (or as it comes, with QUORVEL_LOG=1).
class StageTest : public testing::Test {
 protected:
  StageTest();
  ~StageTest() override;

  // An empty scene for nodes to be added to.
  NodePtr runEmptyScene();
  std::string log() const;
  // Counts the frames that the window would lay out, of so many at 60 a second.
  int framesLaidOut(int frames);

  const std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
  Player player{*clock};
  std::string dataFolder;
};

// Lines that other threads log wait for the frame's wait for work in flight: then they are kept, a thread's lines
// together and the threads in the order of their lines, so that the log reads alike under any load.
void settleLog();

}  // namespace quorvel
