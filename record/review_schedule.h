// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The review's schedule of one word for one learner: a word enters it at its
// first miss, in box 1, and climbs a box with each right answer given when it
// is due; box 1 is due at once, box 2 one calendar day after the answer that
// put it there, box 3 three, box 4 seven, box 5 sixteen. A right answer in
// box 5 when due means learnt; a miss anywhere puts it back in box 1; a
// right answer before the word is due changes nothing.
#pragma once

#include <cstdint>

namespace orthix {

inline constexpr std::int64_t kNeverMissed = 0;  // not in the schedule, and never was
inline constexpr std::int64_t kFirstBox = 1;
inline constexpr std::int64_t kLastBox = 5;
inline constexpr std::int64_t kLearnt = 6;  // left the schedule from box 5

// The calendar days a word waits in each box, from the answer that put it
// there; box 1 waits none.
inline constexpr std::int64_t kDaysInBox[kLastBox + 1] = {0, 0, 1, 3, 7, 16};

// Calendar days are counted from 1970-01-01 of the local date.
struct ScheduleState {
  std::int64_t box = kNeverMissed;  // kNeverMissed, kFirstBox to kLastBox, or kLearnt
  std::int64_t due_day = 0;         // in box 1 the day of the miss
  friend bool operator==(const ScheduleState&, const ScheduleState&) = default;
};

// The calendar day of a moment (milliseconds since 1970, UTC) where the local
// time is `utc_offset_seconds` ahead of UTC.
std::int64_t calendar_day(std::int64_t utc_ms, std::int64_t utc_offset_seconds);

// The state after one judged answer given on `day`.
ScheduleState after_answer(const ScheduleState& before, bool right, std::int64_t day);

bool in_schedule(const ScheduleState& state);

// Whether a word in the schedule is asked by a review on `today`: box 1
// always, the others from their due day on.
bool is_due(const ScheduleState& state, std::int64_t today);

}  // namespace orthix
