/*
 * Checks timers and posted calls by feeding the scheduler frames of a sixtieth of a second, so no
 * test waits on a real clock. Timers go by owner and name, and callbacks may stop or arm others
 * while a frame is being worked through.
 */
#include "engine/base/scheduler.h"

#include <gtest/gtest.h>

#include <thread>

namespace quorvel {
namespace {

class SchedulerTest : public testing::Test {
 protected:
  void run(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) timers.update(1.f / 60);
  }

  Scheduler timers;
  int calls = 0;
  const Scheduler::Callback count = [this](float) { ++calls; };
};

TEST_F(SchedulerTest, ArmingAPendingTimerKeepsItsElapsedTime) {
  timers.once(this, "beat", 10, count);
  run(2);
  // Two of these 3 seconds have already passed, so the timer fires one second from now.
  timers.once(this, "beat", 3, count);
  run(0.9f);
  EXPECT_EQ(calls, 0);
  run(0.1f);
  EXPECT_EQ(calls, 1);
  run(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, AZeroIntervalRunsOnceEveryFrame) {
  timers.every(this, "frame", 0, count);
  timers.update(5);
  run(1);
  EXPECT_EQ(calls, 61);
}

TEST_F(SchedulerTest, ATimerMayStopAndArmTimersInsideItsCallback) {
  timers.every(this, "first", 1, [this](float) {
    // This also stops second, which is due in the same frame, and the timer now running. The new
    // first fires at 1 + 2 = 3 seconds.
    timers.stopAll(this);
    timers.once(this, "first", 2, count);
  });
  timers.every(this, "second", 1, count);
  run(2.9f);
  EXPECT_EQ(calls, 0);
  run(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timers.timerCount(), 0u);
}

TEST_F(SchedulerTest, AnOwnerLivesThroughItsCallbackAndTakesItsTimersWithIt) {
  auto owner = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = owner;
  const auto letGo = [&](float) {
    owner.reset();
    EXPECT_FALSE(watch.expired());
    ++calls;
  };
  // Through watch the scheduler can hold the owner during a call, though the call drops the last
  // other reference.
  timers.every(owner.get(), "frame", 0, letGo, watch);
  run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, PostedCallsRunInTheNextFrameInOrder) {
  std::string order;
  std::jthread([&] {
    timers.post([&] {
      order += 'a';
      timers.post([&] { order += 'c'; });
    });
    timers.post([&] { order += 'b'; });
  }).join();
  // The thread has been joined, so both calls are already waiting; posting alone runs nothing.
  EXPECT_EQ(order, "");
  timers.update(0);
  EXPECT_EQ(order, "ab");
  timers.update(0);
  EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace quorvel
