#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace quorvel::util {

// Dates and times by the engine's clock. "Local" means in the device's time zone.
struct LMVTimeUtil {
  // Since 1970-01-01 00:00 UTC.
  static int64_t MillisecondToNow();
  static int64_t SecondToNow();

  // Today's local date, as 2024-03-09.
  static std::string GetYYYYMMDDStr();
  static int GetYearBySecond(int64_t seconds);
  // Months run from 1 to 12; any other has 31 days.
  static int GetDaysByYearAndMonth(int year, int month);
  // Weeks begin on Monday, and the one that holds January 1 is week 1.
  static int GetWeeksOfYear();

  // Parses "2024-03-09 18:30:00" and sets the weekday. Fields that do not parse stay zero.
  static std::tm GetDatetimeFromFormatString(const std::string& text);
  // The UTC time `days` after the local time that `text` names.
  static std::tm GetDatetimeStepDay(const std::string& text, int days);

  // A remaining time in its two largest units, as 1天1小时 or 1时1分.
  static std::string SecondsConvertoStrtimeGame(int64_t seconds);
};

}  // namespace quorvel::util
