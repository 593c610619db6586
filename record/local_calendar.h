// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Calendar days in the local time zone (TZ, as the C library reads it), and
// a day written out in English for the program's own lines.
#pragma once

#include <cstdint>
#include <string>

namespace orthix {

struct CivilDate {
  std::int64_t year;
  int month;  // 1-12
  int day;    // 1-31
};

// Days since 1970-01-01 to the proleptic Gregorian date.
CivilDate civil_date(std::int64_t days);

// A moment (milliseconds since 1970, UTC) in the local time zone, written by
// strftime's `format` ("%Y-%m-%d %H:%M").
std::string local_time_text(std::int64_t utc_ms, const char* format);

// The local calendar day of a moment (milliseconds since 1970, UTC), counted
// from 1970-01-01, with the local time zone's offset at that moment.
std::int64_t local_calendar_day(std::int64_t utc_ms);

// "Thursday 24 December", with the year after it when it is not the year of
// `today`.
std::string day_in_words(std::int64_t day, std::int64_t today);

}  // namespace orthix
