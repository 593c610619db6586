// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the history shows of one learner (`--history`) and of every learner
// (`--learners`): the latest sessions with their scores, the schedule's
// counts and the most missed words; made by the history's reader from what
// it keeps current, or here from the whole rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "record/history_rows.h"
#include "record/word_standing.h"

namespace orthix {

inline constexpr std::size_t kListedSessions = 50;
inline constexpr std::size_t kMostMissedShown = 10;

struct SessionScore {
  SessionRow session;
  std::int64_t right = 0;
  std::int64_t answered = 0;  // answers kept, right or not
  friend bool operator==(const SessionScore&, const SessionScore&) = default;
};

struct ScheduleCounts {
  std::int64_t in_box[kLastBox + 1] = {};  // in_box[1] to in_box[5]
  std::int64_t due_today = 0;
  std::int64_t due_this_week = 0;  // today and the six days after
  std::int64_t learnt = 0;
  friend bool operator==(const ScheduleCounts&, const ScheduleCounts&) = default;
};

struct HistorySummary {
  std::string learner;
  std::vector<SessionScore> sessions;   // newest first, at most kListedSessions
  bool earlier_sessions = false;        // older sessions than these are kept
  std::vector<std::string> list_paths;  // every word file the learner drilled, by path
  ScheduleCounts schedule;
  std::vector<WordStanding> most_missed;  // at most kMostMissedShown, most missed first
  bool any_answer = false;                // the learner has answered at all
  friend bool operator==(const HistorySummary&, const HistorySummary&) = default;
};

struct LearnerSummary {
  std::string name;
  std::int64_t sessions = 0;
  std::int64_t last_started_ms = 0;
  std::int64_t due_today = 0;
  friend bool operator==(const LearnerSummary&, const LearnerSummary&) = default;
};

ScheduleCounts count_schedule(const std::vector<WordStanding>& standings, std::int64_t today);

// The words missed at least once, most missed first, a tie in the order of
// the words; at most kMostMissedShown.
std::vector<WordStanding> most_missed(std::vector<WordStanding> standings);

// The whole rows summed up for `learner` (sessions of another learner left
// out).
HistorySummary summarize(const HistoryRows& rows, const std::string& learner, std::int64_t today, const DayOf& day_of);

// The answers of `learner`'s sessions, oldest first.
std::vector<AnswerRow> answers_of(const HistoryRows& rows, const std::string& learner);

// Every learner with sessions, in the order of their names.
std::vector<LearnerSummary> summarize_learners(const HistoryRows& rows, std::int64_t today, const DayOf& day_of);

}  // namespace orthix
