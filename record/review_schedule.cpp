// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The schedule's rule (see review_schedule.h).
#include "record/review_schedule.h"

namespace orthix {

std::int64_t calendar_day(std::int64_t utc_ms, std::int64_t utc_offset_seconds) {
  constexpr std::int64_t kSecondsADay = 86'400;
  // Whole seconds, rounded down also before 1970.
  const std::int64_t seconds = (utc_ms >= 0 ? utc_ms / 1000 : -((-utc_ms + 999) / 1000)) + utc_offset_seconds;
  return seconds >= 0 ? seconds / kSecondsADay : -((-seconds + kSecondsADay - 1) / kSecondsADay);
}

bool in_schedule(const ScheduleState& state) { return state.box >= kFirstBox && state.box <= kLastBox; }

bool is_due(const ScheduleState& state, std::int64_t today) {
  if (state.box == kFirstBox) return true;
  return in_schedule(state) && state.due_day <= today;
}

ScheduleState after_answer(const ScheduleState& before, bool right, std::int64_t day) {
  if (!right) return {kFirstBox, day};
  // Right answers to a word out of the schedule, or not yet due, show
  // nothing about remembering.
  if (!is_due(before, day)) return before;
  if (before.box == kLastBox) return {kLearnt, day};
  const std::int64_t box = before.box + 1;
  return {box, day + kDaysInBox[box]};
}

}  // namespace orthix
