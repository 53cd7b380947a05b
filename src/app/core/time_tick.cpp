#include "app/core/time_tick.h"

#include "app/core/keep_alive.h"

namespace quorvel {

LMVTimeTick::~LMVTimeTick() { unTickAll(); }

void LMVTimeTick::unTick(const TimerKey& timer) { scheduler().stop(this, timer); }

void LMVTimeTick::unTickAll() { scheduler().stopAll(this); }

void LMVTimeTick::repeat(const TimerKey& key, Callback callback, float interval) {
  scheduler().every(this, key, interval, keepingAlive(std::move(callback)));
}

void LMVTimeTick::runOnce(const TimerKey& key, Callback callback, float delay) {
  scheduler().once(this, key, delay, keepingAlive(std::move(callback)));
}

// The owner is looked up when the timer fires, because one that is armed in a constructor has no owner yet.
LMVTimeTick::Callback LMVTimeTick::keepingAlive(Callback callback) {
  return [this, callback = std::move(callback), keeping = KeepingAlive()](float elapsed) mutable {
    const auto alive = keeping.share(this);
    callback(elapsed);
  };
}

}  // namespace quorvel
