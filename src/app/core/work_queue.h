#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "app/core/time_tick.h"

namespace quorvel {

// Brings calls from any thread to the engine thread, which runs one per frame in the order of pushing.
// Create and destroy it on the engine thread.
class CWorkQueue : public LMVTimeTick {
 public:
  CWorkQueue();

  // Queues `call` and keeps `target` alive until it has run; refuses a null target or an empty call. A backlog of
  // `paced` calls is spaced out, so that the table's animations can follow the server.
  bool PushItem(std::shared_ptr<void> target, std::function<void()> call, bool paced = false);

  // Drops the queued calls without making them.
  void Clear();

  bool IsEmpty() const;

 private:
  struct Item {
    std::shared_ptr<void> target;
    std::function<void()> call;
    bool paced = false;
  };

  void Execute();
  void ResumePause();
  int CheckOverStockCount() const;

  mutable std::mutex mutex_;
  std::deque<Item> items_;
  bool pausing_ = false;
};

}  // namespace quorvel
