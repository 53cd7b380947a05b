#include "app/core/work_queue.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

// The longer the backlog, the shorter the pause, so that the table catches up.
float pauseFor(int backlog) {
  if (backlog < 5) return 0.4f;
  return backlog < 10 ? 0.3f : 0.2f;
}

}  // namespace

// Looking at an empty queue once a frame costs one uncontended lock, and spares other threads waking the runner.
CWorkQueue::CWorkQueue() { tick(&CWorkQueue::Execute, 0); }

bool CWorkQueue::PushItem(std::shared_ptr<void> target, std::function<void()> call, bool paced) {
  if (!target || !call) return false;
  const std::lock_guard lock(mutex_);
  items_.push_back({std::move(target), std::move(call), paced});
  return true;
}

void CWorkQueue::Clear() {
  std::deque<Item> dropped;  // Outlives the lock: a target's destructor may push.
  const std::lock_guard lock(mutex_);
  dropped.swap(items_);
}

bool CWorkQueue::IsEmpty() const {
  const std::lock_guard lock(mutex_);
  return items_.empty();
}

void CWorkQueue::Execute() {
  std::unique_lock lock(mutex_);
  if (items_.empty() || pausing_) return;
  const Item item = std::move(items_.front());
  items_.pop_front();
  const int backlog = CheckOverStockCount();
  lock.unlock();

  if (item.paced && backlog > 1) {
    pausing_ = true;
    tickOnce(&CWorkQueue::ResumePause, pauseFor(backlog));
  }
  item.call();  // May destroy the queue.
}

void CWorkQueue::ResumePause() { pausing_ = false; }

int CWorkQueue::CheckOverStockCount() const { return static_cast<int>(std::ranges::count_if(items_, &Item::paced)); }

}  // namespace quorvel
