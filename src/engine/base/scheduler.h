#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quorvel {

// Tells one timer of an owner from its others: a name, or the member function that the timer calls.
class TimerKey {
 public:
  TimerKey(const char* name) : bytes_(name) {}
  TimerKey(std::string name) : bytes_(std::move(name)) {}
  template <class Method>
  requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
      : bytes_(reinterpret_cast<const char*>(&method), sizeof method) {}

  bool operator==(const TimerKey&) const = default;

 private:
  std::string bytes_;
};

// Runs timers, and calls handed over by other threads, once a frame on the engine thread.
class Scheduler {
 public:
  // Takes the seconds since it was armed or last called.
  using Callback = std::function<void(float)>;
  // If given, the timer ends when the object dies, and the object lives while the callback runs.
  using Lifetime = std::weak_ptr<const void>;

  // Interval 0 is every frame. Arming a timer that is pending changes its interval and keeps its elapsed time. Timers
  // may be stopped and armed inside their own callback; one armed during a frame first counts time in the next.
  void every(const void* owner, TimerKey key, float interval, Callback callback, Lifetime lifetime = {});
  void once(const void* owner, TimerKey key, float delay, Callback callback, Lifetime lifetime = {});
  void stop(const void* owner, const TimerKey& key);
  void stopAll(const void* owner);
  bool isPending(const void* owner, const TimerKey& key) const;
  std::size_t timerCount() const;

  // Any thread. The call runs in the next frame, never inside post().
  void post(std::function<void()> call);

  void update(float seconds);
  // Drops every timer and posted call without running it.
  void clear();

 private:
  struct Timer;
  void arm(Timer timer);
  Timer* find(const void* owner, const TimerKey& key) const;
  void runPosted();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

inline void runOnEngineThread(std::function<void()> call) { scheduler().post(std::move(call)); }

}  // namespace quorvel
