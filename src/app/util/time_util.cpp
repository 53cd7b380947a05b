/*
 * Turns the engine clock's seconds into dates, week numbers and display texts, and date texts back
 * into std::tm. Calendar arithmetic runs on chrono's sys_days, with dayOf as the bridge from tm
 * fields, whose years count from 1900 and months from 0.
 */
#include "app/util/time_util.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/clock.h"

namespace quorvel::util {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int kTmFirstYear = 1900;

// A day of 0, as an unparsed text leaves it, counts back from the first of the month.
chrono::sys_days dayOf(int year, int month, int day) {
  // Adding the day as a duration lets any number through: 2024, 3, 0 gives 2024-02-29.
  return chrono::sys_days(chrono::year(year) / month / 1) + chrono::days(day - 1);
}

}  // namespace

int64_t LMVTimeUtil::MillisecondToNow() { return theClock().wallMilliseconds(); }

int64_t LMVTimeUtil::SecondToNow() { return theClock().wallSeconds(); }

std::string LMVTimeUtil::GetYYYYMMDDStr() {
  const std::tm today = theClock().localTime();
  return fmt::format("{:04}-{:02}-{:02}", today.tm_year + kTmFirstYear, today.tm_mon + 1, today.tm_mday);
}

int LMVTimeUtil::GetYearBySecond(int64_t seconds) { return theClock().localTime(seconds).tm_year + kTmFirstYear; }

int LMVTimeUtil::GetDaysByYearAndMonth(int year, int month) {
  if (month < 1 || month > 12) return 31;
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int LMVTimeUtil::GetWeeksOfYear() {
  const int64_t now = SecondToNow();
  const chrono::sys_days newYear = dayOf(GetYearBySecond(now), 1, 1);
  const int64_t dayOfYear = (now - newYear.time_since_epoch().count() * kDay) / kDay;
  // The ISO weekday of January 1 (Monday 1, Sunday 7) shifts the count to whole weeks. If January
  // 1 is a Sunday, it gives (0 + 7 + 6) / 7 = 1, and the Monday after it 14 / 7 = 2.
  return static_cast<int>((dayOfYear + chrono::weekday(newYear).iso_encoding() + 6) / 7);
}

std::tm LMVTimeUtil::GetDatetimeFromFormatString(const std::string& text) {
  std::tm time{};
  strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &time);
  // A text that does not parse at all leaves year 0, month 0 and day 0, which dayOf reads as
  // 1899-12-31, a Sunday, so tm_wday is 0.
  const chrono::weekday weekday(dayOf(time.tm_year + kTmFirstYear, time.tm_mon + 1, time.tm_mday));
  time.tm_wday = static_cast<int>(weekday.c_encoding());
  return time;
}

std::tm LMVTimeUtil::GetDatetimeStepDay(const std::string& text, int days) {
  // A day is a fixed 86,400 seconds here, and a negative count steps back.
  const std::time_t seconds = theClock().fromLocalTime(GetDatetimeFromFormatString(text)) + days * kDay;
  std::tm time{};
  gmtime_r(&seconds, &time);
  return time;
}

std::string LMVTimeUtil::SecondsConvertoStrtimeGame(int64_t seconds) {
  // Leftover seconds are dropped: 90,061 gives 1天1小时, 3,660 gives 1时1分, 7,200 gives 2小时 and 59
  // gives 0分.
  const int64_t days = seconds / kDay;
  const int64_t hours = seconds % kDay / kHour;
  const int64_t minutes = seconds % kHour / kMinute;
  if (days >= 1) return fmt::format("{}天{}小时", days, hours);
  if (hours < 1) return fmt::format("{}分", minutes);
  return minutes > 0 ? fmt::format("{}时{}分", hours, minutes) : fmt::format("{}小时", hours);
}

}  // namespace quorvel::util
