// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The learners' schema step and the schedule kept current (see
// history_schedule.h). Every value reaches a statement as a bound parameter.
#include "platform/history/history_schedule.h"

#include <map>
#include <memory>

#include "record/local_calendar.h"
#include "record/word_standing.h"

namespace orthix {
namespace {

// Per learner and word: box (0 never missed, 1-5, 6 learnt), the due day
// (local calendar days since 1970), the tallies, the last misspelling.
constexpr const char* kLearnersSchema =
    "ALTER TABLE sessions ADD COLUMN learner TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sessions ADD COLUMN words_came TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sessions ADD COLUMN capitals_counted INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE sessions ADD COLUMN list_path TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sessions ADD COLUMN right_count INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE sessions ADD COLUMN answer_count INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX sessions_by_learner ON sessions(learner, id);"
    "CREATE INDEX sessions_by_list ON sessions(learner, list_path);"
    "CREATE TABLE standings ("
    "  learner TEXT NOT NULL,"
    "  word TEXT NOT NULL,"
    "  box INTEGER NOT NULL,"
    "  due_day INTEGER NOT NULL,"
    "  missed INTEGER NOT NULL,"
    "  right INTEGER NOT NULL,"
    "  last_misspelling TEXT NOT NULL,"
    "  last_answer_ms INTEGER NOT NULL,"
    "  PRIMARY KEY (learner, word)) WITHOUT ROWID;";

// The table's key is learner and word, so REPLACE overwrites the word's earlier row. put_standing
// must pass its eight values in this order.
constexpr const char* kPutStanding =
    "INSERT OR REPLACE INTO standings (learner, word, box, due_day, missed, right, last_misspelling, last_answer_ms)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

bool put_standing(SqlConnection& db, const std::string& learner, const WordStanding& s) {
  return run_with(db, kPutStanding, learner, s.word, s.schedule.box, s.schedule.due_day, s.missed, s.right,
                  s.last_misspelling, s.last_answer_ms);
}

}  // namespace

// The text itself is stored in the session's words_came, so sessions already kept would hold the
// old wording if it were changed here.
const char* words_came_text(SpokenWords spoken) {
  switch (spoken) {
    case SpokenWords::off:
      return "seen";
    case SpokenWords::say:
      return "seen and said";
    case SpokenWords::dictation:
      return "dictated";
  }
  return "";
}

std::string add_learners_and_schedule(SqlConnection& db, const std::string& owner) {
  // The schema comes first, as the updates fill columns it adds. Answers marked 1, 0, 1 give a
  // session right_count 2 and answer_count 3; a session without answers isn't in the tally and
  // keeps the default 0. A failure returns at once and leaves the rollback to the caller.
  if (!db.run(kLearnersSchema) || !run_with(db, "UPDATE sessions SET learner = ?", owner) ||
      !db.run("UPDATE sessions SET right_count = tally.n, answer_count = tally.c FROM"
              " (SELECT session_id, sum(right) AS n, count(*) AS c FROM answers GROUP BY session_id) AS tally"
              " WHERE sessions.id = tally.session_id"))
    return db.problem();
  // Every answer so far is the owner's, oldest first.
  const std::unique_ptr<SqlQuery> answers = db.query("SELECT word, typed, right, answered_ms FROM answers ORDER BY id");
  if (!answers) return db.problem();
  // The replay is held in memory, so a word answered many times is written once.
  std::map<std::string, WordStanding, std::less<>> standings;
  while (answers->next_row()) {
    const std::string word(answers->text(0));
    // A word's first answer makes a new standing here and later ones find it again. Each count
    // builds on the one before, hence the answers' order by id.
    WordStanding& s = standings[word];
    s.word = word;
    const std::int64_t moment = answers->integer(3);
    // The day is that of the answer, not of the migration, so old answers count as of when they
    // were given.
    s.count(answers->integer(2) != 0, std::string(answers->text(1)), moment, local_calendar_day(moment));
  }
  if (answers->failed()) return db.problem();
  for (const auto& [word, standing] : standings)
    if (!put_standing(db, owner, standing)) return db.problem();
  return "";
}

bool keep_standing(SqlConnection& db, std::int64_t session_id, const std::string& learner, std::int64_t answered_ms,
                   const JudgedAnswer& answer) {
  WordStanding s;
  s.word = answer.word;
  {
    // The query has a block of its own so that its statement is finalized before the writes below.
    const std::unique_ptr<SqlQuery> q = db.query(
        "SELECT box, due_day, missed, right, last_misspelling, last_answer_ms FROM standings"
        " WHERE learner = ? AND word = ?");
    if (!q) return false;
    q->bind(1, learner);
    q->bind(2, answer.word);
    // No row and no failure means the learner's first answer to this word: s stays as made, with
    // only the word set.
    if (q->next_row()) {
      s.schedule = {q->integer(0), q->integer(1)};
      s.missed = q->integer(2);
      s.right = q->integer(3);
      s.last_misspelling = std::string(q->text(4));
      s.last_answer_ms = q->integer(5);
    } else if (q->failed()) {
      return false;
    }
  }
  s.count(answer.right, answer.typed, answered_ms, local_calendar_day(answered_ms));
  // The tallies are moved on, not counted again: a wrong answer adds 0 and 1. When this function
  // returns false, write_answer rolls back the answer too, so answers, tallies and standing stay
  // in step.
  if (!run_with(db, "UPDATE sessions SET right_count = right_count + ?, answer_count = answer_count + 1 WHERE id = ?",
                std::int64_t{answer.right ? 1 : 0}, session_id))
    return false;
  return put_standing(db, learner, s);
}

}  // namespace orthix
