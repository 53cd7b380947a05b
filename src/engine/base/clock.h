#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>

namespace quorvel {

// The only source of time. It may be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some moment in the past; never goes back.
  virtual double steadySeconds() const = 0;
  // Milliseconds since 1970.
  virtual std::int64_t wallMilliseconds() const = 0;
  // Seconds that local time is ahead of UTC at that moment.
  virtual int utcOffset(std::int64_t wallSeconds) const = 0;

  std::int64_t wallSeconds() const { return wallMilliseconds() / 1000; }
  std::tm localTime(std::int64_t wallSeconds) const;
  std::tm localTime() const { return localTime(wallSeconds()); }
  std::int64_t fromLocalTime(std::tm local) const;
};

// A clock that moves only when it is told to. It starts at noon on Monday 2024-06-03, in Hunan.
class SteppedClock : public Clock {
 public:
  void advance(double seconds) { elapsed_ = elapsed_ + seconds; }
  void setWallSeconds(std::int64_t seconds) { wallStart_ = seconds * 1000 - elapsedMilliseconds(); }
  void setUtcOffset(int seconds) { utcOffset_ = seconds; }

  double steadySeconds() const override { return elapsed_; }
  std::int64_t wallMilliseconds() const override { return wallStart_ + elapsedMilliseconds(); }
  int utcOffset(std::int64_t) const override { return utcOffset_; }

 private:
  std::int64_t elapsedMilliseconds() const { return static_cast<std::int64_t>(elapsed_ * 1000 + 0.5); }

  std::atomic<double> elapsed_ = 0;
  std::atomic<std::int64_t> wallStart_ = 1'717'387'200'000;
  std::atomic<int> utcOffset_ = 8 * 3600;
};

const Clock& theClock();
// Null brings the system's clock back. Only while no other thread runs.
void setClock(std::shared_ptr<const Clock> clock);

// The only source of chance: every generator is seeded from here. Any thread.
std::uint32_t nextSeed();
// From now on the seeds are a sequence that depends on `seed` alone.
void fixSeeds(std::uint32_t seed);

}  // namespace quorvel
