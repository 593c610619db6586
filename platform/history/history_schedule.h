// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history's learners and schedule in SQLite: the schema step that adds
// them (each session's learner and how its words came, each session's right
// answers, and per learner and word the standing the review needs), built
// once from the rows of an older file; and the standing kept current with
// every answer, in the answer's own transaction.
#pragma once

#include <cstdint>
#include <string>

#include "platform/history/history_sql.h"
#include "record/answer_log.h"

namespace orthix {

// The schema version this step makes, from the version before it.
inline constexpr std::int64_t kLearnersSchemaVersion = 3;

// Inside the migration's transaction: the columns and table added, the
// answers already kept given to `owner` (the login name) and replayed into
// the schedule. The reason when it cannot be done.
std::string add_learners_and_schedule(SqlConnection& db, const std::string& owner);

// Inside the answer's transaction: the learner's standing of the word moved
// on by the answer judged at `answered_ms`, and the session's right answers
// counted. Whether it was written.
bool keep_standing(SqlConnection& db, std::int64_t session_id, const std::string& learner, std::int64_t answered_ms,
                   const JudgedAnswer& answer);

// How a session's words came, as the history keeps it.
const char* words_came_text(SpokenWords spoken);

}  // namespace orthix
