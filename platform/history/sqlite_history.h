// The lasting history in SQLite: every judged answer is handed to a writer
// thread, so the drill never waits for the disk or for another program's
// lock, and each answer is its own committed transaction (write-ahead log),
// so a session that is killed keeps every answer judged before. SQLite is
// loaded at the first answer, not before.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "record/answer_log.h"
#include "record/history_rows.h"

namespace orthix {

inline constexpr int kHistorySchemaVersion = 2;

class HistoryDatabase;
class SqlConnection;

// The moment an answer is stamped with: milliseconds since 1970 (UTC).
using HistoryClock = std::function<std::int64_t()>;
std::int64_t system_time_ms();

class SqliteHistory final : public AnswerLog {
 public:
  explicit SqliteHistory(std::string path);
  // Every session kept for `learner`, its moments from `clock`.
  SqliteHistory(std::string path, std::string learner, HistoryClock clock = system_time_ms);
  ~SqliteHistory() override;
  SqliteHistory(const SqliteHistory&) = delete;
  SqliteHistory& operator=(const SqliteHistory&) = delete;

  void begin_session(const SessionStart& start) override;
  void record_answer(const JudgedAnswer& answer) override;

  // Waits until everything handed over is written or given up (a locked file
  // is waited for a bounded time). Why the history could not be saved, when
  // anything was lost.
  std::optional<std::string> finish();

 private:
  struct Entry {
    std::int64_t moment_ms = 0;
    std::variant<SessionStart, JudgedAnswer> what;
  };
  void hand_over(Entry entry);
  void write_all();
  void write(const Entry& entry);

  const std::string path_;
  const std::string learner_;
  const HistoryClock clock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Entry> queue_;
  bool stopping_ = false;
  std::thread writer_;
  // The writer's own; read by finish() after the writer has ended.
  std::unique_ptr<HistoryDatabase> database_;
  std::optional<std::string> problem_;
  std::int64_t session_id_ = 0;
};

// The whole history, oldest first; an empty one when there is no file yet.
// Never writes. The reason when it cannot be read.
std::variant<HistoryRows, std::string> read_history(const std::string& path);

// The file opened to read, in one read transaction, and handed to `read` with
// its schema version; a file not made yet is handed over as nullptr and 0.
// The reason when it cannot be opened, or `read`'s.
using HistoryRead = std::function<std::optional<std::string>(SqlConnection* db, std::int64_t version)>;
std::optional<std::string> read_history_with(const std::string& path, const HistoryRead& read);

}  // namespace orthix
