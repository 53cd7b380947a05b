/*
 * Time is read from the system's clocks, or from a replacement that setClock() puts in their
 * place. Local time is worked out from UTC and the clock's own offset, so a stepped clock gives
 * the same calendar on every machine. Seeds come from one generator behind a mutex.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>

namespace quorvel {
namespace {

class SystemClock : public Clock {
 public:
  double steadySeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  std::int64_t wallMilliseconds() const override {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  }

  int utcOffset(std::int64_t wallSeconds) const override {
    const std::time_t moment = wallSeconds;
    std::tm local{};
    // A moment the system can't convert counts as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  }
};

const SystemClock systemClock;
std::shared_ptr<const Clock> replacement;

std::mutex seedMutex;
// Callers hold seedMutex, since every draw changes the generator.
std::mt19937& seeds() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

std::tm Clock::localTime(std::int64_t wallSeconds) const {
  // Servers send these numbers; beyond the year 9999 they mean nothing and could overflow.
  constexpr std::int64_t kLimit = 253'402'214'400;
  // The limit is one day short of the year 10000, so an offset of less than a day can't push the
  // result past 9999.
  wallSeconds = std::clamp(wallSeconds, -kLimit, kLimit);
  const std::time_t shifted = wallSeconds + utcOffset(wallSeconds);
  std::tm local{};
  gmtime_r(&shifted, &local);
  return local;
}

std::int64_t Clock::fromLocalTime(std::tm local) const {
  const std::int64_t asIfUtc = timegm(&local);
  // The inner offset is looked up at a moment that is itself off by the offset; the outer one is
  // looked up again close to the true moment, which matters near a clock change. Noon on
  // 2024-06-03 at UTC+8 reads as 1717416000, less 28800 gives 1717387200.
  return asIfUtc - utcOffset(asIfUtc - utcOffset(asIfUtc));
}

const Clock& theClock() { return replacement ? *replacement : systemClock; }

void setClock(std::shared_ptr<const Clock> clock) { replacement = std::move(clock); }

std::uint32_t nextSeed() {
  const std::scoped_lock lock(seedMutex);
  return seeds()();
}

void fixSeeds(std::uint32_t seed) {
  const std::scoped_lock lock(seedMutex);
  seeds().seed(seed);
}

}  // namespace quorvel
