/*
 * Counts the living InFlight objects of all threads under one mutex, and wakes the waiters when
 * the last one dies.
 */
#include "engine/base/in_flight.h"

#include <condition_variable>
#include <mutex>

namespace quorvel {
namespace {

std::mutex countMutex;
std::condition_variable finished;
int inFlight = 0;

}  // namespace

InFlight::InFlight() {
  const std::scoped_lock lock(countMutex);
  ++inFlight;
}

InFlight::~InFlight() {
  const std::scoped_lock lock(countMutex);
  if (--inFlight == 0) finished.notify_all();
}

int InFlight::count() {
  const std::scoped_lock lock(countMutex);
  return inFlight;
}

bool InFlight::waitUntilNone(double seconds) {
  std::unique_lock lock(countMutex);
  // The count is checked before sleeping and after each wake-up, so with no work under way this
  // returns at once.
  return finished.wait_for(lock, std::chrono::duration<double>(seconds), [] { return inFlight == 0; });
}

}  // namespace quorvel
