// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the history for one learner, or for all, from what the file keeps
// current: never every row, except to stream the CSV, and then one row at a
// time. A file older than the learners is read whole and summed up in
// memory, its answers the login name's. None of these writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "record/history_rows.h"
#include "record/history_summary.h"
#include "record/word_standing.h"

namespace orthix {

// What `--history` shows of `learner` on the calendar day `today`; the reason
// when the file cannot be read.
std::variant<HistorySummary, std::string> read_learner_summary(const std::string& path, const std::string& learner,
                                                               std::int64_t today);

// The learner's words in the schedule (box 1 to 5) and those learnt.
std::variant<std::vector<WordStanding>, std::string> read_scheduled_words(const std::string& path,
                                                                          const std::string& learner);

// Every learner with sessions, in the order of their names.
std::variant<std::vector<LearnerSummary>, std::string> read_learners(const std::string& path, std::int64_t today);

// Each answer of `learner`'s sessions, oldest first, with its session, handed
// to `take` until it returns false. The reason when the file cannot be read.
using AnswerSink = std::function<bool(const SessionRow& session, const AnswerRow& answer)>;
std::optional<std::string> stream_answers(const std::string& path, const std::string& learner, const AnswerSink& take);

}  // namespace orthix
