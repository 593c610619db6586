// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Local calendar days and their names (see local_calendar.h).
#include "record/local_calendar.h"

#include <ctime>

#include "record/review_schedule.h"

namespace orthix {

// H. Hinnant's civil_from_days.
CivilDate civil_date(std::int64_t days) {
  // Shifts day 0 to 1 March of year 0, so a leap day falls at the end of a counted year. For days
  // = 0: z 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1 January 1970.
  const std::int64_t z = days + 719'468;
  // Division truncates toward zero, so a negative z is lowered first to round down; doe then stays
  // within 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the year that began in March, so they belong to the next civil
  // year.
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string local_time_text(std::int64_t utc_ms, const char* format) {
  const auto seconds = static_cast<std::time_t>(utc_ms / 1000);
  std::tm t{};
  localtime_r(&seconds, &t);
  char text[64];
  std::strftime(text, sizeof text, format, &t);
  return text;
}

std::int64_t local_calendar_day(std::int64_t utc_ms) {
  const auto seconds = static_cast<std::time_t>(utc_ms / 1000);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return calendar_day(utc_ms, 0);
  // Passes the full milliseconds, leaving the rounding to calendar_day. With an offset of 3600,
  // 23:30 UTC on day 0 is 88200 seconds, hence day 1.
  return calendar_day(utc_ms, local.tm_gmtoff);
}

std::string day_in_words(std::int64_t day, std::int64_t today) {
  static constexpr const char* kWeekdays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                              "Monday",   "Tuesday", "Wednesday"};  // 1970-01-01 was a Thursday
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  const CivilDate date = civil_date(day);
  // % keeps the sign of a negative day: -1 gives -1, then 6, a Wednesday.
  const std::int64_t weekday = ((day % 7) + 7) % 7;
  std::string text = std::string(kWeekdays[weekday]) + " " + std::to_string(date.day) + " " + kMonths[date.month - 1];
  if (date.year != civil_date(today).year) text += " " + std::to_string(date.year);
  return text;
}

}  // namespace orthix
