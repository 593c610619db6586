// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history read for a learner (see history_reading.h).
#include "platform/history/history_reading.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/history/history_schedule.h"
#include "platform/history/history_sql.h"
#include "platform/history/login_name.h"
#include "platform/history/sqlite_history.h"
#include "record/local_calendar.h"

namespace orthix {
namespace {

// The sessions' columns; a list's title is "" in a file from before titles.
std::string session_columns(std::int64_t version) {
  // session_of and latest_sessions read these columns by position, so a new one goes at the end.
  // The empty literal keeps position 12 filled for a version 3 file, whose sessions have no
  // list_title.
  return std::string(
             "SELECT id, started_ms, word_count, list_name, list_hash, learner, words_came, capitals_counted, "
             "list_path,"
             " right_count, incomplete, answer_count, ") +
         (version >= kListTitleSchemaVersion ? "list_title" : "''") + " FROM sessions";
}

// Valid only after next_row() has returned true. Columns 9 and 11, the stored tallies, are left
// for latest_sessions to take. Each text is copied, as the query's view lasts only until the next
// step.
SessionRow session_of(const SqlQuery& q) {
  SessionRow row{q.integer(0),           q.integer(1),           q.integer(2),           std::string(q.text(3)),
                 std::string(q.text(4)), std::string(q.text(5)), std::string(q.text(6)), q.integer(7) != 0,
                 std::string(q.text(8)), q.integer(10) != 0};
  row.list_title = q.text(12);
  return row;
}

// A file from before the learners, whole, with its sessions the login name's.
std::variant<HistoryRows, std::string> older_file(const std::string& path) {
  // read_history opens the file on a connection of its own, beside the one the caller may hold. An
  // empty path or a missing file gives empty rows, not a reason.
  auto rows = read_history(path);
  if (auto* whole = std::get_if<HistoryRows>(&rows)) {
    const std::string owner = login_name();
    for (SessionRow& s : whole->sessions) s.learner = owner;
  }
  return rows;
}

// A null connection stands for no path, a missing file or one never written to, so callers must
// test older() before they use *db. Version 2 is older, version 3 is not.
bool older(SqlConnection* db, std::int64_t version) { return db == nullptr || version < kLearnersSchemaVersion; }

std::optional<std::string> latest_sessions(SqlConnection& db, std::int64_t version, HistorySummary& summary) {
  const std::string sql = session_columns(version) + " WHERE learner = ? ORDER BY id DESC LIMIT ?";
  const std::unique_ptr<SqlQuery> q = db.query(sql.c_str());
  if (!q) return db.problem();
  q->bind(1, summary.learner);
  // One session more than is listed is asked for, to learn whether there are more: with a list of
  // 10, 11 are asked for, and an eleventh row sets earlier_sessions without being stored.
  q->bind(2, static_cast<std::int64_t>(kListedSessions + 1));
  while (q->next_row()) {
    if (summary.sessions.size() == kListedSessions) {
      summary.earlier_sessions = true;
      break;
    }
    summary.sessions.push_back({session_of(*q), q->integer(9), q->integer(11)});
  }
  // next_row() is false both at the end and on an error; without this check a broken read would
  // pass for a short history.
  if (q->failed()) return db.problem();
  // Each word file once, by steps along the learner's index of paths: as many
  // look-ups as files, however many sessions.
  const std::unique_ptr<SqlQuery> lists = db.query(
      "WITH RECURSIVE path(p) AS ("
      " SELECT min(list_path) FROM sessions WHERE learner = ?1 AND list_path > ''"
      " UNION ALL SELECT (SELECT min(list_path) FROM sessions WHERE learner = ?1 AND list_path > path.p)"
      " FROM path WHERE path.p IS NOT NULL)"
      " SELECT p FROM path WHERE p IS NOT NULL");
  // Paths a, a, b give a as the smallest, then b as the smallest above a, then NULL, which ends
  // the recursion and is filtered out. Empty paths are passed over by the first comparison.
  if (!lists) return db.problem();
  lists->bind(1, summary.learner);
  while (lists->next_row()) summary.list_paths.emplace_back(lists->text(0));
  if (lists->failed()) return db.problem();
  return std::nullopt;
}

// The learner's standings; with `scheduled` only those in the schedule or
// learnt (never missed words left out).
std::optional<std::string> standings_of(SqlConnection& db, const std::string& learner, bool scheduled,
                                        std::vector<WordStanding>& standings) {
  // Both statements must name the same columns in the same order, since one loop reads either.
  // Neither sorts, so callers can't rely on the order of the words.
  const char* sql = scheduled ? "SELECT word, box, due_day, missed, right, last_misspelling, last_answer_ms"
                                " FROM standings WHERE learner = ? AND box > 0"
                              : "SELECT word, box, due_day, missed, right, last_misspelling, last_answer_ms"
                                " FROM standings WHERE learner = ?";
  const std::unique_ptr<SqlQuery> q = db.query(sql);
  if (!q) return db.problem();
  q->bind(1, learner);
  while (q->next_row())
    standings.push_back({std::string(q->text(0)),
                         {q->integer(1), q->integer(2)},
                         q->integer(3),
                         q->integer(4),
                         std::string(q->text(5)),
                         q->integer(6)});
  if (q->failed()) return db.problem();
  return std::nullopt;
}

std::optional<std::string> stream_older_file(const std::string& path, const std::string& learner,
                                             const AnswerSink& take) {
  auto rows = older_file(path);
  if (auto* why = std::get_if<std::string>(&rows)) return std::move(*why);
  const HistoryRows& whole = std::get<HistoryRows>(rows);
  std::map<std::int64_t, const SessionRow*> sessions;
  // The map points into whole.sessions, so whole must stay alive and unchanged until the last
  // answer is handed over.
  for (const SessionRow& s : whole.sessions) sessions[s.id] = &s;
  for (const AnswerRow& a : answers_of(whole, learner))
    if (!take(*sessions[a.session_id], a)) break;
  return std::nullopt;
}

// The session `id` into `current`, or one that belongs to nobody when it is
// not kept; false on an error.
bool look_up(SqlQuery& session, std::int64_t id, SessionRow& current) {
  // SQLite refuses new values while a statement is still being stepped through, so the rewind
  // comes before the bind.
  session.rewind();
  session.bind(1, id);
  if (session.next_row()) {
    current = session_of(session);
    return true;
  }
  current = SessionRow{};
  // Keeping the id asked for stops the next answer of the same session from being looked up again.
  current.id = id;
  return !session.failed();
}

// The answers in the order kept, each session looked up once, as its first
// answer comes.
std::optional<std::string> stream_kept_answers(SqlConnection& db, std::int64_t version, const std::string& learner,
                                               const AnswerSink& take) {
  const std::string one_session = session_columns(version) + " WHERE id = ?";
  const std::unique_ptr<SqlQuery> session = db.query(one_session.c_str());
  const std::unique_ptr<SqlQuery> answers = db.query(
      "SELECT session_id, answered_ms, word, typed, right, speed FROM answers ORDER BY id");
  if (!session || !answers) return db.problem();
  SessionRow current{};
  bool wanted = false;
  // One row is filled again and again, which reuses its strings' memory. The sink gets a reference
  // to it, so a sink that keeps an answer has to copy it.
  AnswerRow a;
  while (answers->next_row()) {
    const std::int64_t id = answers->integer(0);
    // Only a change of session costs a look-up: answers of sessions 4, 4, 5, 5 take two. Where
    // sessions are interleaved, as in 4, 5, 4, the first is looked up again.
    if (id != current.id) {
      if (!look_up(*session, id, current)) return db.problem();
      wanted = current.learner == learner;
    }
    if (!wanted) continue;
    a.session_id = id;
    a.answered_ms = answers->integer(1);
    a.word.assign(answers->text(2));
    a.typed.assign(answers->text(3));
    a.right = answers->integer(4) != 0;
    a.speed = answers->integer(5);
    if (!take(current, a)) return std::nullopt;
  }
  if (answers->failed()) return db.problem();
  return std::nullopt;
}

}  // namespace

// The callback hands its result out through the captured variant and returns only a reason,
// nullopt meaning success. In a file with learners, sessions and standings are read in one
// transaction, so they agree with each other.
std::variant<HistorySummary, std::string> read_learner_summary(const std::string& path, const std::string& learner,
                                                               std::int64_t today) {
  std::variant<HistorySummary, std::string> result;
  const auto problem = read_history_with(
      path, [&](SqlConnection* db, std::int64_t version) -> std::optional<std::string> {
        if (older(db, version)) {
          auto rows = older_file(path);
          if (auto* why = std::get_if<std::string>(&rows)) return std::move(*why);
          result = summarize(std::get<HistoryRows>(rows), learner, today, local_calendar_day);
          return std::nullopt;
        }
        HistorySummary summary;
        summary.learner = learner;
        if (auto why = latest_sessions(*db, version, summary)) return why;
        std::vector<WordStanding> standings;
        // The never missed words are asked for too: any_answer rests on this list, and a learner
        // with only right answers would otherwise seem to have given none.
        if (auto why = standings_of(*db, learner, false, standings)) return why;
        summary.schedule = count_schedule(standings, today);
        summary.any_answer = !standings.empty();
        // The standings are moved away here, so the count and the test for emptiness have to come
        // first.
        summary.most_missed = most_missed(std::move(standings));
        result = std::move(summary);
        return std::nullopt;
      });
  if (problem) return *problem;
  return result;
}

std::variant<std::vector<WordStanding>, std::string> read_scheduled_words(const std::string& path,
                                                                          const std::string& learner) {
  std::vector<WordStanding> scheduled;
  const auto problem = read_history_with(
      path, [&](SqlConnection* db, std::int64_t version) -> std::optional<std::string> {
        if (!older(db, version)) return standings_of(*db, learner, true, scheduled);
        auto rows = older_file(path);
        if (auto* why = std::get_if<std::string>(&rows)) return std::move(*why);
        // An older file stores no schedule, so it is worked out again from the learner's answers.
        // The test of the box does here what box > 0 does in the SQL.
        for (WordStanding& s : standings_from(answers_of(std::get<HistoryRows>(rows), learner), local_calendar_day))
          if (s.schedule.box != kNeverMissed) scheduled.push_back(std::move(s));
        return std::nullopt;
      });
  if (problem) return *problem;
  return scheduled;
}

std::variant<std::vector<LearnerSummary>, std::string> read_learners(const std::string& path, std::int64_t today) {
  std::vector<LearnerSummary> learners;
  const auto problem = read_history_with(
      path, [&](SqlConnection* db, std::int64_t version) -> std::optional<std::string> {
        if (older(db, version)) {
          auto rows = older_file(path);
          if (auto* why = std::get_if<std::string>(&rows)) return std::move(*why);
          learners = summarize_learners(std::get<HistoryRows>(rows), today, local_calendar_day);
          return std::nullopt;
        }
        // The learners come from the sessions, so one who gave no answer is listed too. Each
        // starts with 0 due words, filled in by the loop below.
        const std::unique_ptr<SqlQuery> q = db->query(
            "SELECT learner, count(*), max(started_ms) FROM sessions GROUP BY learner ORDER BY learner");
        if (!q) return db->problem();
        while (q->next_row()) learners.push_back({std::string(q->text(0)), q->integer(1), q->integer(2), 0});
        if (q->failed()) return db->problem();
        for (LearnerSummary& l : learners) {
          std::vector<WordStanding> scheduled;
          if (auto why = standings_of(*db, l.name, true, scheduled)) return why;
          l.due_today = count_schedule(scheduled, today).due_today;
        }
        return std::nullopt;
      });
  if (problem) return *problem;
  return learners;
}

std::optional<std::string> stream_answers(const std::string& path, const std::string& learner, const AnswerSink& take) {
  // In a file with learners, the sink runs while the read transaction is open: answers written
  // meanwhile are not streamed, and a slow sink holds the transaction longer.
  return read_history_with(path, [&](SqlConnection* db, std::int64_t version) -> std::optional<std::string> {
    if (older(db, version)) return stream_older_file(path, learner, take);
    return stream_kept_answers(*db, version, learner, take);
  });
}

}  // namespace orthix
