// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The schedule's rule as a table: sequences of dated answers to one word, in
// local time with the time zone's offset at each, and the box and due date
// they leave; midnight, a clock set back and a change of time zone among them.
#include "record/review_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace orthix {
namespace {

// One judged answer: the local date and time it was given, the zone's offset
// from UTC in minutes then, and whether it was right.
struct Dated {
  const char* local;  // "2026-12-20 23:59"
  // Positive east of UTC: 120 is UTC+2 and -300 is UTC-5. Each answer has its own offset, so a
  // sequence can cross time zones.
  int offset_minutes;
  bool right;
};
constexpr bool kRight = true;
constexpr bool kMiss = false;

// Days since 1970-01-01 for a calendar date. timegm reads the fields as UTC, so the result is a
// midnight and the division leaves no remainder, whatever zone the test machine is in. 1970-01-02
// gives 1.
std::int64_t civil_day(int year, int month, int day) {
  std::tm t{};
  // std::tm counts years from 1900 and, on the next line, months from 0, while the day of the
  // month starts at 1.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  return static_cast<std::int64_t>(timegm(&t)) / 86'400;
}

// The day the answer was given on, by way of its UTC moment.
std::int64_t day_of(const Dated& d) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
  // one. A badly written date is reported with its text and the fields not read stay 0.
  EXPECT_EQ(std::sscanf(d.local, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute), 5) << d.local;
  const std::int64_t local_ms = (civil_day(year, month, day) * 86'400 + hour * 3600 + minute * 60) * 1000;
  // Local time minus the offset is UTC: 00:30 on the 21st at 120 minutes becomes 22:30 UTC on the
  // 20th. calendar_day then has to add the offset back to arrive at the 21st.
  const std::int64_t utc_ms = local_ms - std::int64_t{d.offset_minutes} * 60'000;
  // calendar_day takes the moment in milliseconds but the offset in seconds, hence the factor 60
  // here and 60'000 above.
  return calendar_day(utc_ms, std::int64_t{d.offset_minutes} * 60);
}

// Expected dates go straight to a day number without calendar_day, so a mistake in that function
// cannot hide in both sides of a comparison.
std::int64_t date(const char* text) {
  int year = 0, month = 0, day = 0;
  EXPECT_EQ(std::sscanf(text, "%d-%d-%d", &year, &month, &day), 3) << text;
  return civil_day(year, month, day);
}

// Writes a sequence for the failure message, with + for right and - for a miss: " -2026-12-20
// 10:00(0) +2026-12-20 10:05(0)".
std::string shown(const std::vector<Dated>& answers) {
  std::string out;
  for (const Dated& a : answers)
    out += std::string(a.right ? " +" : " -") + a.local + "(" + std::to_string(a.offset_minutes) + ")";
  return out;
}

TEST(ReviewSchedule, DatedAnswersLeaveTheirBoxAndDueDate) {
  struct Case {
    const char* label;
    std::vector<Dated> answers;
    // Either a box from 1 to 5 or one of the markers kNeverMissed and kLearnt.
    std::int64_t box;
    const char* due;  // "" when it does not matter (never missed)
  };
  // clang-format off
  const Case cases[] = {
      {"no answer", {}, kNeverMissed, ""},
      {"right answers alone never enter it", {{"2026-12-20 10:00", 0, kRight}, {"2026-12-21 10:00", 0, kRight}},
       kNeverMissed, ""},
      {"a first miss: box 1, due at once", {{"2026-12-20 10:00", 0, kMiss}}, 1, "2026-12-20"},
      {"right in box 1: box 2 the next day", {{"2026-12-20 10:00", 0, kMiss}, {"2026-12-20 10:05", 0, kRight}},
       2, "2026-12-21"},
      {"right twice in one evening: the second changes nothing",
       {{"2026-12-20 19:00", 0, kMiss}, {"2026-12-20 19:05", 0, kRight}, {"2026-12-20 21:00", 0, kRight}},
       2, "2026-12-21"},
      {"right on each due day climbs 2, 3, 4, 5 (1, 3, 7 days after)",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-02 09:00", 0, kRight},
        {"2026-12-05 09:00", 0, kRight}, {"2026-12-12 09:00", 0, kRight}}, 5, "2026-12-28"},
      {"right in box 5 when due: learnt",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-02 09:00", 0, kRight},
        {"2026-12-05 09:00", 0, kRight}, {"2026-12-12 09:00", 0, kRight}, {"2026-12-28 09:00", 0, kRight}},
       kLearnt, "2026-12-28"},
      {"right in box 5 a day early: still box 5",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-02 09:00", 0, kRight},
        {"2026-12-05 09:00", 0, kRight}, {"2026-12-12 09:00", 0, kRight}, {"2026-12-27 23:59", 0, kRight}},
       5, "2026-12-28"},
      {"late is due too: right a week after box 2's day",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-09 09:00", 0, kRight}},
       3, "2026-12-12"},
      {"a miss in box 4 sends it to box 1",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-02 09:00", 0, kRight},
        {"2026-12-05 09:00", 0, kRight}, {"2026-12-07 09:00", 0, kMiss}}, 1, "2026-12-07"},
      {"a miss after learnt starts again",
       {{"2026-12-01 09:00", 0, kMiss}, {"2026-12-01 09:01", 0, kRight}, {"2026-12-02 09:00", 0, kRight},
        {"2026-12-05 09:00", 0, kRight}, {"2026-12-12 09:00", 0, kRight}, {"2026-12-28 09:00", 0, kRight},
        {"2027-03-01 09:00", 0, kMiss}}, 1, "2027-03-01"},
      {"across midnight: 23:59 and 00:01 are two days",
       {{"2026-12-20 23:58", 0, kMiss}, {"2026-12-20 23:59", 0, kRight}, {"2026-12-21 00:01", 0, kRight}},
       3, "2026-12-24"},
      {"local midnight, not UTC's: 00:30 in UTC+2 is the new day there",
       {{"2026-12-20 22:00", 120, kMiss}, {"2026-12-20 22:01", 120, kRight}, {"2026-12-21 00:30", 120, kRight}},
       3, "2026-12-24"},
      {"and 23:30 in UTC-5 is still the old day, though past midnight in UTC",
       {{"2026-12-20 08:00", -300, kMiss}, {"2026-12-20 08:01", -300, kRight}, {"2026-12-20 23:30", -300, kRight}},
       2, "2026-12-21"},
      {"a clock set back: a right answer before the due date changes nothing",
       {{"2026-12-20 10:00", 0, kMiss}, {"2026-12-20 10:01", 0, kRight}, {"2026-12-19 10:00", 0, kRight}},
       2, "2026-12-21"},
      {"a clock set back: a miss is box 1 from the earlier day",
       {{"2026-12-20 10:00", 0, kMiss}, {"2026-12-20 10:01", 0, kRight}, {"2026-12-15 10:00", 0, kMiss}},
       1, "2026-12-15"},
      {"a clock set back: box 1 is due whatever the date",
       {{"2026-12-20 10:00", 0, kMiss}, {"2026-12-10 10:00", 0, kRight}}, 2, "2026-12-11"},
      {"a flight east: the same moment is the next day in the new zone",
       {{"2026-12-20 20:00", -300, kMiss}, {"2026-12-20 20:01", -300, kRight},
        {"2026-12-21 02:30", 60, kRight}},  // 01:30 UTC: still 20:30 on the 20th back home
       3, "2026-12-24"},
      {"a flight west: the day is not yet over in the new zone",
       {{"2026-12-20 10:00", 60, kMiss}, {"2026-12-20 10:01", 60, kRight},
        {"2026-12-20 19:00", -480, kRight}},  // 03:00 UTC on the 21st
       2, "2026-12-21"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The default state must already be the never-missed one: the case without answers compares it
    // untouched.
    ScheduleState state;
    // Answers are applied in the order listed, not by date, which is what lets a later row carry
    // an earlier day for a clock set back. In the climbing case the due days run 1 December (box
    // 1), 2 December (box 2), 5 December (box 3, 3 days on), 12 December (box 4, 7 days on) and 28
    // December (box 5, 16 days on).
    for (const Dated& a : c.answers) state = after_answer(state, a.right, day_of(a));
    EXPECT_EQ(state.box, c.box) << c.label << ":" << shown(c.answers);
    // A word never missed has no meaningful due day, so those cases leave the text empty and the
    // field unchecked. A learnt word is still compared: it keeps the due day it had in box 5.
    if (c.due[0] != '\0') {
      EXPECT_EQ(state.due_day, date(c.due)) << c.label << ":" << shown(c.answers);
    }
  }
}

TEST(ReviewSchedule, ABoxIsDueFromItsDayOnAndBoxOneAlways) {
  struct Case {
    ScheduleState state;
    std::int64_t today;
    bool due;
  };
  // Each state is {box, due day}, asked on day 10. {1, 12} is due although its day is still to
  // come, whereas {2, 11} has to wait. {5, 9} shows that a missed day stays due. The learnt state
  // is not due even with a day long past, so the box must be looked at before the date.
  const Case cases[] = {
      {{kNeverMissed, 0}, 10, false}, {{1, 10}, 10, true}, {{1, 12}, 10, true},
      {{2, 11}, 10, false},           {{2, 10}, 10, true}, {{5, 9}, 10, true},
      {{kLearnt, 0}, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_due(c.state, c.today), c.due) << "box " << c.state.box << " due " << c.state.due_day;
}

TEST(ReviewSchedule, CalendarDaysRoundDownBefore1970AndShiftWithTheOffset) {
  EXPECT_EQ(calendar_day(0, 0), 0);
  // One millisecond before 1970 belongs to day -1. Plain integer division would round towards zero
  // and give 0, merging two days into one.
  EXPECT_EQ(calendar_day(-1, 0), -1);
  // The last millisecond of day 0; the next line is the first of day 1.
  EXPECT_EQ(calendar_day(86'399'999, 0), 0);
  EXPECT_EQ(calendar_day(86'400'000, 0), 1);
  // An offset of one second west moves the moment back across midnight, so rounding down must come
  // after the offset is added.
  EXPECT_EQ(calendar_day(0, -1), -1);
  // 82,800,000 ms plus 3600 s is 86,400,000 ms, exactly the start of day 1.
  EXPECT_EQ(calendar_day(82'800'000, 3600), 1);  // 23:00 UTC is midnight in UTC+1
}

}  // namespace
}  // namespace orthix
