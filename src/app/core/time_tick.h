#pragma once

#include "app/core/member_call.h"
#include "engine/base/scheduler.h"

namespace quorvel {

// Gives a class timers, which end with the object. A timer is known by its member function, or by a name if it is a
// lambda; arming a pending one changes its interval and keeps its elapsed time. A callback takes the elapsed seconds
// or nothing.
class LMVTimeTick {
 public:
  LMVTimeTick() = default;
  LMVTimeTick(const LMVTimeTick&) = delete;
  LMVTimeTick& operator=(const LMVTimeTick&) = delete;
  virtual ~LMVTimeTick();

  // Calls back every `interval` seconds; 0 is every frame.
  template <class Class, class Member>
  void tick(Member Class::*callback, float interval) {
    repeat(callback, wrap(callback), interval);
  }
  template <class Function>
  void tick(const TimerKey& name, Function callback, float interval) {
    repeat(name, wrap(std::move(callback)), interval);
  }

  template <class Class, class Member>
  void tickOnce(Member Class::*callback, float delay) {
    runOnce(callback, wrap(callback), delay);
  }
  template <class Function>
  void tickOnce(const TimerKey& name, Function callback, float delay) {
    runOnce(name, wrap(std::move(callback)), delay);
  }

  // Takes the member function or the name.
  void unTick(const TimerKey& timer);
  void unTickAll();

 private:
  using Callback = Scheduler::Callback;

  template <class Function>
  Callback wrap(Function function) {
    return [callable = bindMember(this, std::move(function))]([[maybe_unused]] float elapsed) mutable {
      if constexpr (std::is_invocable_v<decltype(callable)&, float>) {
        callable(elapsed);
      } else {
        callable();
      }
    };
  }

  void repeat(const TimerKey& key, Callback callback, float interval);
  void runOnce(const TimerKey& key, Callback callback, float delay);
  Callback keepingAlive(Callback callback);
};

}  // namespace quorvel
