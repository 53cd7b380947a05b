/*
 * Each update() advances the timers and then runs the calls that were posted. The timers have no
 * lock and belong to the engine thread; the lists of posted calls are shared with other threads
 * under postedMutex. While posting is held, calls gather in `arrived` with their turns,
 * admitPosted() sorts them into `admitted`, and the next frame runs those ahead of the ordinary
 * ones.
 */
#include "engine/base/scheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/base/turns.h"

namespace quorvel {
namespace {

// Sixty frames of 1/60 s add up to a little less than a second.
constexpr double kRounding = 1e-4;

std::mutex postedMutex;
std::atomic<std::uint64_t> lastTurn{0};
// Guarded by postedMutex.
bool holding = false;
std::vector<std::pair<std::uint64_t, std::function<void()>>> arrived;
std::vector<std::function<void()>> admitted;

// expired() is true both for a lifetime never given and for an object that has died. Only the
// first is equivalent to an empty weak_ptr in owner order.
bool isGiven(const Scheduler::Lifetime& lifetime) {
  const Scheduler::Lifetime none;
  return lifetime.owner_before(none) || none.owner_before(lifetime);
}

}  // namespace

struct Scheduler::Timer {
  // Only compared, never followed, so it may outlive the object.
  const void* owner;
  TimerKey key;
  float interval;
  bool repeats;
  Callback callback;
  Lifetime lifetime;
  double elapsed = 0;
  bool stopped = false;

  bool isLive() const { return !stopped && !(isGiven(lifetime) && lifetime.expired()); }

  void advance(float seconds) {
    elapsed += seconds;
    if (elapsed + kRounding < interval) return;
    const auto keepAlive = lifetime.lock();
    // The callback is told the interval, not the exact time that passed; an every-frame timer gets
    // the frame's seconds.
    const float waited = interval > 0 ? interval : seconds;
    // A long frame causes one call, not several: with interval 1 and 3.25 elapsed, 0.25 is carried
    // over and the missed rounds are dropped. The max() covers a timer that fired slightly early
    // because of kRounding.
    elapsed = interval > 0 ? std::fmod(std::max(0.0, elapsed - interval), interval) : 0;
    // Set before the call: a one-shot timer armed again in its callback must not be found as
    // pending, and a repeating one stopped there must stay stopped.
    stopped = !repeats;
    Callback{callback}(waited);  // a copy, since the call may arm this timer anew
  }
};

void Scheduler::every(const void* owner, TimerKey key, float interval, Callback callback, Lifetime lifetime) {
  arm({owner, std::move(key), interval, true, std::move(callback), std::move(lifetime)});
}

void Scheduler::once(const void* owner, TimerKey key, float delay, Callback callback, Lifetime lifetime) {
  arm({owner, std::move(key), delay, false, std::move(callback), std::move(lifetime)});
}

void Scheduler::arm(Timer timer) {
  if (Timer* pending = find(timer.owner, timer.key)) {
    // A timer of 1 s with 0.4 elapsed, armed anew with 0.5, fires after another 0.1. The swap
    // leaves the old callback in `timer`, so it dies only after the new one is in place.
    timer.elapsed = pending->elapsed;
    std::swap(*pending, timer);
  } else {
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
  }
}

Scheduler::Timer* Scheduler::find(const void* owner, const TimerKey& key) const {
  for (const auto& timer : timers_) {
    if (timer->owner == owner && timer->isLive() && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Scheduler::stop(const void* owner, const TimerKey& key) {
  // Only marked here; update() takes it off the list, so stopping from within a callback doesn't
  // disturb the loop.
  if (Timer* timer = find(owner, key)) timer->stopped = true;
}

void Scheduler::stopAll(const void* owner) {
  for (const auto& timer : timers_) {
    if (timer->owner == owner) timer->stopped = true;
  }
}

bool Scheduler::isPending(const void* owner, const TimerKey& key) const { return find(owner, key) != nullptr; }

std::size_t Scheduler::timerCount() const {
  return std::ranges::count_if(timers_, [](const auto& timer) { return timer->isLive(); });
}

void Scheduler::post(std::function<void()> call) {
  const std::scoped_lock lock(postedMutex);
  if (holding) {
    // A call posted without a turn takes one now, so it sorts after all work that began earlier.
    arrived.emplace_back(takeTurn(), std::move(call));
  } else {
    posted_.push_back(std::move(call));
  }
}

void Scheduler::update(float seconds) {
  // The copy also keeps ended timers until the list is whole again: what their callbacks hold may use the scheduler
  // as it dies.
  const auto timers = timers_;
  for (const auto& timer : timers) {
    // Asked right before each call, since an earlier callback in this frame may have stopped this
    // timer.
    if (timer->isLive()) timer->advance(seconds);
  }
  // The live timers close up in place; the ended ones are let go of once the list is whole again.
  std::vector<std::shared_ptr<Timer>> ended;
  auto kept = timers_.begin();
  for (auto& timer : timers_) {
    if (!timer->isLive()) {
      ended.push_back(std::move(timer));
      continue;
    }
    if (&*kept != &timer) *kept = std::move(timer);
    ++kept;
  }
  timers_.erase(kept, timers_.end());
  runPosted();
}

void Scheduler::runPosted() {
  std::unique_lock lock(postedMutex);
  const auto letIn = std::exchange(admitted, {});
  const auto calls = std::exchange(posted_, {});
  // The calls run without the lock, so they may post again; what they post goes to the emptied
  // list and waits for the next frame.
  lock.unlock();
  for (const auto& call : letIn) call();
  for (const auto& call : calls) call();
}

void Scheduler::clear() {
  const auto timers = std::exchange(timers_, {});
  // update() may be running over its own copy of the list, so being off timers_ is not enough to
  // keep them from firing.
  for (const auto& timer : timers) timer->stopped = true;
  std::unique_lock lock(postedMutex);
  const auto calls = std::exchange(posted_, {});
  const auto waiting = std::exchange(arrived, {});
  const auto letIn = std::exchange(admitted, {});
  // The dropped calls are destroyed after this, so that what they hold may post as it dies.
  lock.unlock();
}

std::uint64_t takeTurn() { return ++lastTurn; }

void postInTurn(std::uint64_t turn, std::function<void()> call) {
  {
    const std::scoped_lock lock(postedMutex);
    if (holding) {
      arrived.emplace_back(turn, std::move(call));
      return;
    }
  }
  // post() locks the same mutex, so the block above has to end first.
  scheduler().post(std::move(call));
}

void holdPosted(bool hold) {
  // Calls gathered under the old setting are let in first, or they would wait for another
  // admitPosted().
  admitPosted();
  const std::scoped_lock lock(postedMutex);
  holding = hold;
}

void admitPosted() {
  const std::scoped_lock lock(postedMutex);
  // If work with turn 2 posts before work with turn 1, turn 1 still runs first. Calls of the same
  // turn keep their order of arrival.
  std::ranges::stable_sort(arrived, {}, [](const auto& call) { return call.first; });
  for (auto& [turn, call] : arrived) admitted.push_back(std::move(call));
  arrived.clear();
}

Scheduler& scheduler() {
  // Never destroyed: objects with static lifetime stop their timers as they die.
  static Scheduler* const instance = new Scheduler;
  return *instance;
}

}  // namespace quorvel
