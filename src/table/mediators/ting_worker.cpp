/*
 * Runs the queued work on one thread, started with the first request; one job at most waits, so a
 * newer request replaces one that has not begun.
 */
#include "table/mediators/ting_worker.h"

#include <utility>

namespace quorvel {

void TingWorker::stop() {
  cancel();
  // Assigning an empty thread asks the old one to stop and joins it, so next_ can then be cleared
  // without the lock.
  thread_ = {};
  next_.reset();
}

void TingWorker::enqueue(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex_);
    next_ = Job{std::move(work)};
  }
  wake_.notify_one();
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

void TingWorker::serve(const std::stop_token& stop) {
  while (const std::optional<Job> job = awaitJob(stop)) job->work();
}

std::optional<TingWorker::Job> TingWorker::awaitJob(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, stop, [this] { return next_.has_value(); });
  return stop.stop_requested() ? std::nullopt : std::exchange(next_, std::nullopt);
}

}  // namespace quorvel
