// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The lasting history in SQLite: every judged answer is handed to a writer
// thread, so the drill never waits for the disk or for another program's
// lock, and each answer is its own committed transaction, so a session that
// is killed keeps every answer judged before. An answer that cannot be
// written (a lock, a full disk) stays queued in memory and is tried again;
// a session not kept whole stays marked incomplete in the file. SQLite is
// loaded at the first answer, not before.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/way_out.h"
#include "record/answer_log.h"
#include "record/history_rows.h"

namespace orthix {

// Version 2: sessions carry their incomplete mark. Version 3: learners and
// the review's schedule (see history_schedule.h). Version 4: a list's own
// title.
inline constexpr int kHistorySchemaVersion = 4;
inline constexpr std::int64_t kListTitleSchemaVersion = 4;
// SQLite's application_id of an ORTHIX history ("ORTX"): another program's
// database is never written to.
inline constexpr std::int32_t kHistoryApplicationId = 0x4F525458;

class SqlConnection;

// The moment an answer is stamped with: milliseconds since 1970 (UTC).
using HistoryClock = std::function<std::int64_t()>;
std::int64_t system_time_ms();

class SqliteHistory final : public AnswerLog {
 public:
  explicit SqliteHistory(std::string path);
  // Every session kept for `learner`, its moments from `clock`.
  SqliteHistory(std::string path, std::string learner, HistoryClock clock = system_time_ms);
  // Finishes with a deadline of a few seconds, if finish() was not called.
  ~SqliteHistory() override;
  SqliteHistory(const SqliteHistory&) = delete;
  SqliteHistory& operator=(const SqliteHistory&) = delete;

  void begin_session(const SessionStart& start) override;
  void record_answer(const JudgedAnswer& answer) override;

  // Tries once more to write what is queued, until the way out is over at
  // the latest (a lock is not waited for past it). What could not be kept,
  // in one line, when anything was not.
  std::optional<std::string> finish(const WayOut& way_out);
  // The same within a few seconds.
  std::optional<std::string> finish();

 private:
  // Shared with the writer thread, which a way out may let go.
  struct Writer;
  void hand_over(Writer& writer, bool session_end, std::variant<SessionStart, JudgedAnswer> what);

  std::shared_ptr<Writer> writer_;
  const HistoryClock clock_;
  std::thread thread_;
  std::optional<std::optional<std::string>> finished_;  // finish()'s answer, once given
};

// The whole history, oldest first; an empty one when there is no file yet.
// Never writes, and leaves the folder with the files it had: read-only,
// except that a reader that finds no log may take away the log it makes
// (immutable on a read-only filesystem). The reason when it cannot be read.
std::variant<HistoryRows, std::string> read_history(const std::string& path);

// The file opened to read, in one read transaction, and handed to `read` with
// its schema version; a file not made yet is handed over as nullptr and 0.
// The reason when it cannot be opened, or `read`'s.
using HistoryRead = std::function<std::optional<std::string>(SqlConnection* db, std::int64_t version)>;
std::optional<std::string> read_history_with(const std::string& path, const HistoryRead& read);

}  // namespace orthix
