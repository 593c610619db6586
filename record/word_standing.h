// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where one word stands for one learner, from every answer to it: its place
// in the review's schedule, how often it was missed and spelled right, and
// the last misspelling typed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "record/history_rows.h"
#include "record/review_schedule.h"

namespace orthix {

struct WordStanding {
  std::string word;  // UTF-8, as kept
  ScheduleState schedule;
  std::int64_t missed = 0;
  std::int64_t right = 0;
  std::string last_misspelling;  // the last wrong entry, "" while never missed
  std::int64_t last_answer_ms = 0;

  // One more judged answer, given on the calendar day `day`.
  void count(bool right_answer, const std::string& typed, std::int64_t answered_ms, std::int64_t day);
  friend bool operator==(const WordStanding&, const WordStanding&) = default;
};

// The calendar day of a kept moment.
using DayOf = std::function<std::int64_t(std::int64_t utc_ms)>;

// Every word of `answers` (oldest first) with its standing, in the order of
// the words' texts.
std::vector<WordStanding> standings_from(const std::vector<AnswerRow>& answers, const DayOf& day_of);

}  // namespace orthix
