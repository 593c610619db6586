// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history in SQLite (see sqlite_history.h): the one file with sqlite3.h.
// The library is opened through SharedLibrary at first need; every value
// reaches a statement as a bound parameter. Nothing in the file is changed
// before it is known to be an intact ORTHIX history.
#include "platform/history/sqlite_history.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/history/history_location.h"
#include "platform/history/history_schedule.h"
#include "platform/history/history_sql.h"
#include "platform/history/login_name.h"
#include "platform/shared_library.h"

namespace orthix {
namespace {

using Clock = std::chrono::steady_clock;

// Another ORTHIX (or any program) holding the file is waited for this long
// in all, for one answer, before the answer is left queued for later.
constexpr auto kLockWait = std::chrono::seconds(5);
// While answers are queued, they are tried again this often, beside at the
// next answer and at the way out.
constexpr auto kRetryEvery = std::chrono::seconds(5);
// How long a way out that is over waits for the writer to notice.
constexpr auto kLetGo = std::chrono::milliseconds(100);
// finish() without a way out, and the destructor's.
constexpr auto kFinishWithin = std::chrono::seconds(3);

// Migration i takes a file of schema version i to version i + 1.
constexpr const char* kMigrations[] = {
    "CREATE TABLE sessions ("
    "  id INTEGER PRIMARY KEY,"
    "  started_ms INTEGER NOT NULL,"
    "  word_count INTEGER NOT NULL,"
    "  list_name TEXT NOT NULL,"
    "  list_hash TEXT NOT NULL);"
    "CREATE TABLE answers ("
    "  id INTEGER PRIMARY KEY,"
    "  session_id INTEGER NOT NULL REFERENCES sessions(id),"
    "  answered_ms INTEGER NOT NULL,"
    "  word TEXT NOT NULL,"
    "  typed TEXT NOT NULL,"
    "  right INTEGER NOT NULL,"
    "  speed INTEGER NOT NULL);"
    "CREATE INDEX answers_by_word ON answers(word);",
    // The sessions kept before the mark were written whole or killed; they
    // are taken as whole.
    "ALTER TABLE sessions ADD COLUMN incomplete INTEGER NOT NULL DEFAULT 0;",
};
// The steps after them are functions of their own, keyed on the version
// they make.
static_assert(std::size(kMigrations) + 1 == kLearnersSchemaVersion);
static_assert(kLearnersSchemaVersion + 1 == kListTitleSchemaVersion &&
              kListTitleSchemaVersion == kHistorySchemaVersion);
constexpr const char* kAddListTitle = "ALTER TABLE sessions ADD COLUMN list_title TEXT NOT NULL DEFAULT '';";

struct SqliteApi : EntryPoints {
  SqliteApi() : EntryPoints("libsqlite3.so.0") {}
  EntryPoint<decltype(&sqlite3_open_v2)> open_v2{*this, "sqlite3_open_v2"};
  EntryPoint<decltype(&sqlite3_close_v2)> close_v2{*this, "sqlite3_close_v2"};
  EntryPoint<decltype(&sqlite3_busy_handler)> busy_handler{*this, "sqlite3_busy_handler"};
  EntryPoint<decltype(&sqlite3_exec)> exec{*this, "sqlite3_exec"};
  EntryPoint<decltype(&sqlite3_prepare_v2)> prepare_v2{*this, "sqlite3_prepare_v2"};
  EntryPoint<decltype(&sqlite3_bind_int64)> bind_int64{*this, "sqlite3_bind_int64"};
  EntryPoint<decltype(&sqlite3_bind_text)> bind_text{*this, "sqlite3_bind_text"};
  EntryPoint<decltype(&sqlite3_step)> step{*this, "sqlite3_step"};
  EntryPoint<decltype(&sqlite3_finalize)> finalize{*this, "sqlite3_finalize"};
  EntryPoint<decltype(&sqlite3_column_int64)> column_int64{*this, "sqlite3_column_int64"};
  EntryPoint<decltype(&sqlite3_column_text)> column_text{*this, "sqlite3_column_text"};
  EntryPoint<decltype(&sqlite3_errmsg)> errmsg{*this, "sqlite3_errmsg"};
  EntryPoint<decltype(&sqlite3_last_insert_rowid)> last_insert_rowid{*this, "sqlite3_last_insert_rowid"};
  EntryPoint<decltype(&sqlite3_reset)> reset{*this, "sqlite3_reset"};
};

// Loaded once for the run, by whichever thread needs it first, and never
// unloaded: a writer thread the way out let go may still be inside it.
const SqliteApi& loaded_sqlite() { return entry_points_once<SqliteApi>(); }

// What the file is, as far as its header and schema tell.
enum class FileKind { fresh, orthix, foreign, newer };

// A failure: its reason, and whether trying again in this run could help.
struct Failure {
  std::string reason;
  bool lasting = false;
};

// SQLite's URI of a file name, for opening with parameters.
std::string file_uri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

std::int64_t system_time_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// One open connection with the statements the history runs.
class HistoryDatabase final : public SqlConnection {
 public:
  enum class Use { write, read };
  // The file opened, checked and, for writing, brought to this schema with
  // the journal its filesystem allows; the reason when it cannot be.
  // `give_up` ends any wait for a lock at once.
  static std::variant<std::unique_ptr<HistoryDatabase>, Failure> open(const HistoryPlace& place, Use use,
                                                                      const std::atomic<bool>* give_up);
  ~HistoryDatabase() override { api_.close_v2(db_); }
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // A statement with its values bound in order, run once: SQLite's result,
  // SQLITE_DONE when it went through.
  template <typename... Values>
  int run_bound(const char* sql, const Values&... values);
  // A statement without values: SQLite's result.
  int exec_result(const char* sql) { return exec(sql); }
  std::int64_t last_row() const { return api_.last_insert_rowid(db_); }
  std::variant<HistoryRows, std::string> read_all();
  std::string problem() const override { return path_ + ": " + api_.errmsg(db_); }
  std::unique_ptr<SqlQuery> query(const char* sql) override;
  bool run(const char* sql) override { return exec(sql) == SQLITE_OK; }
  // Failures that will not pass in this run: the file is not (or no longer)
  // a database SQLite can use.
  static bool lasting(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_READONLY ||
           primary == SQLITE_PERM || primary == SQLITE_AUTH;
  }
  // A new attempt at a write: the lock is waited for kLockWait from now.
  void begin_attempt() { attempt_began_ = Clock::now(); }
  // One number a pragma or query gives; nullopt when it cannot be read.
  std::optional<std::int64_t> number(const char* sql);

 private:
  class Statement {
   public:
    Statement(const HistoryDatabase& d, const char* sql) : api_(d.api_) {
      prepared_ = api_.prepare_v2(d.db_, sql, -1, &stmt_, nullptr);
      if (prepared_ != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { api_.finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    int prepared() const { return prepared_; }
    void bind(int n, std::int64_t value) { api_.bind_int64(stmt_, n, value); }
    void bind(int n, const std::string& text) {
      api_.bind_text(stmt_, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return api_.step(stmt_); }
    std::int64_t integer(int column) const { return api_.column_int64(stmt_, column); }
    std::string text(int column) const {
      const unsigned char* t = api_.column_text(stmt_, column);
      return t != nullptr ? reinterpret_cast<const char*>(t) : "";
    }

   private:
    const SqliteApi& api_;
    sqlite3_stmt* stmt_ = nullptr;
    int prepared_ = SQLITE_OK;
  };

  HistoryDatabase(const SqliteApi& api, sqlite3* db, std::string path, const std::atomic<bool>* give_up)
      : api_(api), db_(db), path_(std::move(path)), give_up_(give_up) {}
  int exec(const char* sql) { return api_.exec(db_, sql, nullptr, nullptr, nullptr); }
  std::variant<FileKind, Failure> kind();
  std::optional<Failure> check_intact();
  std::optional<Failure> choose_journal(bool on_network);
  std::optional<Failure> migrate();
  // The one step from schema version `to` - 1 to `to`, inside the migration's transaction.
  std::optional<Failure> migrate_to(std::int64_t to);
  Failure failure(int result) const { return {problem(), lasting(result)}; }
  // SQLite's busy handler: the lock is waited for until the attempt's time
  // is up or the way out gives up.
  static int on_busy(void* self, int tries);

  const SqliteApi& api_;
  sqlite3* db_;
  std::string path_;
  const std::atomic<bool>* give_up_;
  Clock::time_point attempt_began_ = Clock::now();
};

int HistoryDatabase::on_busy(void* self, int /*tries*/) {
  const auto& d = *static_cast<const HistoryDatabase*>(self);
  if ((d.give_up_ != nullptr && d.give_up_->load()) || Clock::now() - d.attempt_began_ >= kLockWait) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return 1;
}

std::variant<std::unique_ptr<HistoryDatabase>, Failure> HistoryDatabase::open(const HistoryPlace& place, Use use,
                                                                              const std::atomic<bool>* give_up) {
  const bool writing = use == Use::write;
  const SqliteApi& sqlite = loaded_sqlite();
  if (!sqlite.complete()) return Failure{"SQLite cannot be loaded: " + sqlite.problem(), true};
  sqlite3* db = nullptr;
  // A reader of a write-ahead-log file makes the log and its index beside it.
  // Only a connection allowed to write takes them away again as the last one
  // closes, so a reader that finds no log opens read-write (it writes
  // nothing): the folder is left as it was. A log already there belongs to
  // another connection, or to a run that ended without closing; then the
  // reader only reads.
  const bool takes_its_log_away = !writing && access((place.file() + "-wal").c_str(), F_OK) != 0;
  int flags = (writing || takes_its_log_away ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX |
              SQLITE_OPEN_NOFOLLOW;
  std::string name = place.file();
  // A read-only filesystem cannot hold the log's shared-memory index; the
  // file as it stands is read without one.
  if (!writing && place.read_only_filesystem()) {
    name = file_uri(name) + "?immutable=1";
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI;
  }
  const int opened = sqlite.open_v2(name.c_str(), &db, flags, nullptr);
  std::unique_ptr<HistoryDatabase> d(new HistoryDatabase(sqlite, db, place.file(), give_up));
  if (opened != SQLITE_OK) return d->failure(opened);
  sqlite.busy_handler(db, &HistoryDatabase::on_busy, d.get());
  if (!place.unchanged()) return Failure{place.file() + " was replaced while it was opened", false};

  // What the file is, read before anything could write: a damaged file,
  // another program's or one of a newer ORTHIX is left exactly as it is.
  const auto kind = d->kind();
  if (const auto* why = std::get_if<Failure>(&kind)) return *why;
  switch (std::get<FileKind>(kind)) {
    case FileKind::foreign:
      return Failure{place.file() + " is another program's database, not an ORTHIX history; it is left as it is", true};
    case FileKind::newer:
      return Failure{place.file() + ": made by a newer ORTHIX (history version " +
                         std::to_string(d->number("PRAGMA user_version").value_or(0)) + ")",
                     true};
    case FileKind::fresh:
    case FileKind::orthix:
      break;
  }
  if (!writing) return d;
  if (std::get<FileKind>(kind) == FileKind::orthix) {
    if (auto why = d->check_intact()) return *why;
  }
  if (auto why = d->choose_journal(place.on_network())) return *why;
  if (auto why = d->migrate()) return *why;
  return d;
}

std::optional<std::int64_t> HistoryDatabase::number(const char* sql) {
  Statement s(*this, sql);
  if (!s.ok() || s.step() != SQLITE_ROW) return std::nullopt;
  return s.integer(0);
}

std::variant<FileKind, Failure> HistoryDatabase::kind() {
  Statement objects(*this,
                    "SELECT count(*), count(CASE WHEN type = 'table' AND name IN ('sessions', 'answers') "
                    "THEN 1 END) FROM sqlite_master");
  if (!objects.ok()) return failure(objects.prepared());
  if (const int stepped = objects.step(); stepped != SQLITE_ROW) return failure(stepped);
  const std::int64_t all = objects.integer(0);
  const std::int64_t ours = objects.integer(1);
  const auto application = number("PRAGMA application_id");
  const auto version = number("PRAGMA user_version");
  if (!application || !version) return failure(SQLITE_ERROR);
  if (*application == kHistoryApplicationId)
    return *version > kHistorySchemaVersion ? FileKind::newer : FileKind::orthix;
  if (*application != 0) return FileKind::foreign;
  // Made but never written to (an empty file is an empty database).
  if (all == 0 && *version == 0) return FileKind::fresh;
  // An ORTHIX history from before the application id was set.
  if (*version == 1 && ours == 2) return FileKind::orthix;
  return FileKind::foreign;
}

std::optional<Failure> HistoryDatabase::check_intact() {
  Statement check(*this, "PRAGMA quick_check(1)");
  if (!check.ok()) return failure(check.prepared());
  const int stepped = check.step();
  if (stepped != SQLITE_ROW) return failure(stepped);
  std::string verdict = check.text(0);
  if (verdict == "ok") return std::nullopt;
  // SQLite's first finding, on one line.
  constexpr std::string_view kWhere = "*** in database main ***";
  if (verdict.starts_with(kWhere)) verdict.erase(0, kWhere.size());
  for (char& c : verdict)
    if (c == '\n' || c == '\r') c = ' ';
  verdict.erase(0, verdict.find_first_not_of(' '));
  return Failure{path_ + " is damaged (" + verdict + "); it is left as it is", true};
}

std::optional<Failure> HistoryDatabase::choose_journal(bool on_network) {
  // The write-ahead log lets the drill's writes and another program's reads
  // go on together; it needs a local filesystem. Switching needs the file
  // alone: while another program holds it, the file is used in the mode it
  // has, and the switch is made another time.
  const char* wanted = on_network ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL";
  begin_attempt();
  for (;;) {
    const int result = exec(wanted);
    if (result == SQLITE_OK) break;
    if ((result & 0xFF) != SQLITE_BUSY) return failure(result);
    if ((give_up_ != nullptr && give_up_->load()) || Clock::now() - attempt_began_ >= kLockWait) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Each commit reaches the disk with the rollback journal; the log is safe
  // with less.
  exec(on_network ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
  return std::nullopt;
}

std::optional<Failure> HistoryDatabase::migrate_to(std::int64_t to) {
  if (to == kLearnersSchemaVersion) {
    // The answers kept before learners are the login name's.
    if (std::string reason = add_learners_and_schedule(*this, login_name()); !reason.empty())
      return Failure{std::move(reason), false};
    return std::nullopt;
  }
  const char* step = to == kListTitleSchemaVersion ? kAddListTitle : kMigrations[to - 1];
  if (const int done = exec(step); done != SQLITE_OK) return failure(done);
  return std::nullopt;
}

std::optional<Failure> HistoryDatabase::migrate() {
  const auto version = number("PRAGMA user_version");
  const auto application = number("PRAGMA application_id");
  if (version == std::int64_t{kHistorySchemaVersion} && application == std::int64_t{kHistoryApplicationId})
    return std::nullopt;
  // Two programs starting at once: the second waits for the first's lock and
  // then finds the schema made.
  begin_attempt();
  if (const int began = exec("BEGIN IMMEDIATE"); began != SQLITE_OK) return failure(began);
  const auto kind_now = kind();
  std::optional<Failure> why;
  if (const auto* failed = std::get_if<Failure>(&kind_now)) {
    why = *failed;
  } else if (std::get<FileKind>(kind_now) != FileKind::fresh && std::get<FileKind>(kind_now) != FileKind::orthix) {
    why = Failure{path_ + " was changed by another program; it is left as it is", true};
  } else {
    const std::int64_t from = number("PRAGMA user_version").value_or(0);
    for (std::int64_t v = from; v < kHistorySchemaVersion && !why; ++v) why = migrate_to(v + 1);
    const std::string mark = "PRAGMA user_version=" + std::to_string(kHistorySchemaVersion) +
                             "; PRAGMA application_id=" + std::to_string(kHistoryApplicationId);
    if (!why)
      if (const int done = exec(mark.c_str()); done != SQLITE_OK) why = failure(done);
  }
  if (why) {
    exec("ROLLBACK");
    return why;
  }
  if (const int done = exec("COMMIT"); done != SQLITE_OK) {
    const Failure f = failure(done);
    exec("ROLLBACK");
    return f;
  }
  return std::nullopt;
}

template <typename... Values>
int HistoryDatabase::run_bound(const char* sql, const Values&... values) {
  Statement s(*this, sql);
  if (!s.ok()) return s.prepared();
  int n = 0;
  (s.bind(++n, values), ...);
  return s.step();
}

namespace {

// A statement of the connection as the other history files use it.
class Query final : public SqlQuery {
 public:
  Query(const SqliteApi& api, sqlite3_stmt* stmt) : api_(api), stmt_(stmt) {}
  ~Query() override { api_.finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  void bind(int n, std::int64_t value) override { api_.bind_int64(stmt_, n, value); }
  void bind(int n, const std::string& text) override {
    api_.bind_text(stmt_, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  bool next_row() override {
    const int result = api_.step(stmt_);
    failed_ = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
  }
  bool failed() const override { return failed_; }
  void rewind() override {
    api_.reset(stmt_);
    failed_ = false;
  }
  std::int64_t integer(int column) const override { return api_.column_int64(stmt_, column); }
  std::string_view text(int column) const override {
    const unsigned char* t = api_.column_text(stmt_, column);
    return t != nullptr ? std::string_view(reinterpret_cast<const char*>(t)) : std::string_view();
  }

 private:
  const SqliteApi& api_;
  sqlite3_stmt* stmt_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<SqlQuery> HistoryDatabase::query(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (api_.prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    api_.finalize(stmt);
    return nullptr;
  }
  return std::make_unique<Query>(api_, stmt);
}

namespace {

// The sessions as a file of `version` keeps them, what it lacks read as
// the later versions' defaults: the incomplete mark (version 2), the learner,
// how the words came, the capitals and the path (3), the list's title (4).
const char* sessions_query(std::int64_t version) {
  if (version >= kListTitleSchemaVersion)
    return "SELECT id, started_ms, word_count, list_name, list_hash, incomplete, learner, words_came,"
           " capitals_counted, list_path, list_title FROM sessions ORDER BY id";
  if (version >= kLearnersSchemaVersion)
    return "SELECT id, started_ms, word_count, list_name, list_hash, incomplete, learner, words_came,"
           " capitals_counted, list_path, '' FROM sessions ORDER BY id";
  if (version >= 2)
    return "SELECT id, started_ms, word_count, list_name, list_hash, incomplete FROM sessions ORDER BY id";
  return "SELECT id, started_ms, word_count, list_name, list_hash, 0 FROM sessions ORDER BY id";
}

}  // namespace

std::variant<HistoryRows, std::string> HistoryDatabase::read_all() {
  HistoryRows rows;
  // A file made but never written to holds no tables yet.
  const auto version = number("PRAGMA user_version");
  if (!version) return problem();
  if (*version == 0) return rows;
  // One read transaction: the two tables as of one moment.
  if (exec("BEGIN") != SQLITE_OK) return problem();
  const bool learners = *version >= kLearnersSchemaVersion;
  Statement sessions(*this, sessions_query(*version));
  if (!sessions.ok()) return problem();
  int result = SQLITE_ROW;
  while ((result = sessions.step()) == SQLITE_ROW) {
    SessionRow& kept = rows.sessions.emplace_back();
    kept.id = sessions.integer(0);
    kept.started_ms = sessions.integer(1);
    kept.word_count = sessions.integer(2);
    kept.list_name = sessions.text(3);
    kept.list_hash = sessions.text(4);
    kept.incomplete = sessions.integer(5) != 0;
    if (learners) {
      kept.learner = sessions.text(6);
      kept.words_came = sessions.text(7);
      kept.capitals_counted = sessions.integer(8) != 0;
      kept.list_path = sessions.text(9);
      kept.list_title = sessions.text(10);
    }
  }
  if (result != SQLITE_DONE) return problem();
  Statement answers(*this, "SELECT session_id, answered_ms, word, typed, right, speed FROM answers ORDER BY id");
  if (!answers.ok()) return problem();
  while ((result = answers.step()) == SQLITE_ROW)
    rows.answers.push_back({answers.integer(0), answers.integer(1), answers.text(2), answers.text(3),
                            answers.integer(4) != 0, answers.integer(5)});
  if (result != SQLITE_DONE) return problem();
  exec("COMMIT");
  return rows;
}

// The queue and the writer thread's state; the thread holds a share, so a
// way out may let it go while it still waits inside SQLite.
struct SqliteHistory::Writer {
  // A session's end: its incomplete mark is taken off once every answer
  // before it is written.
  struct SessionEnd {};
  struct Entry {
    std::int64_t moment_ms = 0;
    std::variant<SessionStart, JudgedAnswer, SessionEnd> what;
  };

  // The writer thread's record of its last attempt.
  struct Attempts {
    bool failed = false;         // the oldest entry could not be written
    std::uint64_t tried_at = 0;  // `handed` when that attempt began
  };

  Writer(std::string p, std::string l) : path(std::move(p)), learner(std::move(l)) {}
  void run();
  // Waits until there is something to write (after a failure: something
  // new, or a while); false at the way out with nothing left.
  bool wait_for_work(std::unique_lock<std::mutex>& lock, Attempts& attempts);
  // Writes one entry; the failure when it could not be written.
  std::optional<Failure> write(const Entry& entry);
  std::optional<Failure> write_answer(HistoryDatabase& d, std::int64_t moment_ms, const JudgedAnswer& answer) const;
  // What was not kept, in one line; nullopt when everything was.
  std::optional<std::string> report() const;

  const std::string path;
  const std::string learner;  // whose sessions these are
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable ended;
  std::deque<Entry> queue;           // handed over and not yet written, oldest first
  std::uint64_t handed = 0;          // entries handed over so far
  bool stopping = false;             // the way out: nothing more comes
  bool thread_done = false;          // the thread has closed the file and ended
  std::atomic<bool> give_up{false};  // the way out is over: no more waiting for locks
  std::optional<Failure> problem;    // why the oldest entry could not be written
  std::size_t answers_dropped = 0;   // answers given up for good
  bool session_open = false;         // a session began and its end is not handed over yet

  // The writer thread's own.
  std::unique_ptr<HistoryDatabase> database;
  std::int64_t session_id = 0;
};

void SqliteHistory::Writer::run() {
  std::unique_lock lock(mutex);
  Attempts attempts;
  while (wait_for_work(lock, attempts)) {
    if (problem && problem->lasting) {
      // Nothing more is tried: what comes is counted, not kept.
      for (const Entry& e : queue)
        if (std::holds_alternative<JudgedAnswer>(e.what)) ++answers_dropped;
      queue.clear();
      continue;
    }
    const Entry entry = queue.front();
    attempts.tried_at = handed;
    lock.unlock();
    const std::optional<Failure> why = write(entry);
    lock.lock();
    if (!why) {
      queue.pop_front();
      problem.reset();
      attempts.failed = false;
      continue;
    }
    problem = why;
    attempts.failed = true;
    if (stopping) {
      // At the way out the queue is tried until the way out is over.
      if (give_up.load()) break;
      wake.wait_for(lock, std::chrono::milliseconds(20));
      attempts.failed = false;
    }
  }
  lock.unlock();
  database.reset();
  lock.lock();
  thread_done = true;
  ended.notify_all();
}

bool SqliteHistory::Writer::wait_for_work(std::unique_lock<std::mutex>& lock, Attempts& attempts) {
  for (;;) {
    const auto ready = [&] {
      return stopping || (!queue.empty() && (!attempts.failed || handed != attempts.tried_at));
    };
    if (attempts.failed && !stopping) {
      // Tried again at the next answer, or after a while.
      if (!wake.wait_for(lock, kRetryEvery, ready)) attempts.failed = false;
    } else {
      wake.wait(lock, ready);
    }
    if (!queue.empty()) return true;
    if (stopping) return false;
  }
}

std::optional<Failure> SqliteHistory::Writer::write_answer(HistoryDatabase& d, std::int64_t moment_ms,
                                                           const JudgedAnswer& answer) const {
  // The answer and the schedule it moves on, in one transaction.
  if (const int began = d.exec_result("BEGIN IMMEDIATE"); began != SQLITE_OK)
    return Failure{d.problem(), HistoryDatabase::lasting(began)};
  int result = d.run_bound(
      "INSERT INTO answers (session_id, answered_ms, word, typed, right, speed) VALUES (?, ?, ?, ?, ?, ?)", session_id,
      moment_ms, answer.word, answer.typed, std::int64_t{answer.right ? 1 : 0}, std::int64_t{answer.speed});
  if (result == SQLITE_DONE && !keep_standing(d, session_id, learner, moment_ms, answer)) result = SQLITE_ERROR;
  if (result == SQLITE_DONE)
    if (const int committed = d.exec_result("COMMIT"); committed != SQLITE_OK) result = committed;
  if (result == SQLITE_DONE) return std::nullopt;
  Failure f{d.problem(), HistoryDatabase::lasting(result)};
  d.exec_result("ROLLBACK");
  return f;
}

std::optional<Failure> SqliteHistory::Writer::write(const Entry& entry) {
  if (!database) {
    auto place = HistoryPlace::open(path, HistoryPlace::Use::write);
    if (auto* why = std::get_if<PlaceProblem>(&place)) return Failure{std::move(why->reason), why->lasting};
    auto opened = HistoryDatabase::open(std::get<HistoryPlace>(place), HistoryDatabase::Use::write, &give_up);
    if (auto* why = std::get_if<Failure>(&opened)) return std::move(*why);
    database = std::move(std::get<std::unique_ptr<HistoryDatabase>>(opened));
  }
  HistoryDatabase& d = *database;
  d.begin_attempt();
  int result = SQLITE_DONE;
  if (const auto* start = std::get_if<SessionStart>(&entry.what)) {
    result = d.run_bound(
        "INSERT INTO sessions (started_ms, word_count, list_name, list_hash, incomplete, learner, words_came,"
        " capitals_counted, list_path, list_title) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
        entry.moment_ms, std::int64_t{start->word_count}, start->list_name, start->list_hash, learner,
        std::string(words_came_text(start->words_came)), std::int64_t{start->capitals_counted ? 1 : 0},
        start->list_path, start->list_title);
    if (result == SQLITE_DONE) session_id = d.last_row();
  } else if (const auto* answer = std::get_if<JudgedAnswer>(&entry.what)) {
    if (session_id == 0) return std::nullopt;  // an answer outside a session is not the drill's
    return write_answer(d, entry.moment_ms, *answer);
  } else if (session_id != 0) {
    result = d.run_bound("UPDATE sessions SET incomplete = 0 WHERE id = ?", session_id);
  }
  if (result == SQLITE_DONE) return std::nullopt;
  return Failure{d.problem(), HistoryDatabase::lasting(result)};
}

std::optional<std::string> SqliteHistory::Writer::report() const {
  std::size_t answers = answers_dropped;
  for (const Entry& e : queue)
    if (std::holds_alternative<JudgedAnswer>(e.what)) ++answers;
  if (answers == 0 && queue.empty()) return std::nullopt;
  const std::string reason = problem ? problem->reason : path + ": not written before the way out was over";
  if (answers == 0) return "the history could not be saved whole: " + reason;
  return "the history could not keep " + std::to_string(answers) + (answers == 1 ? " answer: " : " answers: ") + reason;
}

SqliteHistory::SqliteHistory(std::string path) : SqliteHistory(std::move(path), login_name()) {}

SqliteHistory::SqliteHistory(std::string path, std::string learner, HistoryClock clock)
    : writer_(std::make_shared<Writer>(std::move(path), std::move(learner))), clock_(std::move(clock)) {}

SqliteHistory::~SqliteHistory() { finish(); }

void SqliteHistory::begin_session(const SessionStart& start) { hand_over(*writer_, writer_->session_open, start); }

void SqliteHistory::record_answer(const JudgedAnswer& answer) { hand_over(*writer_, false, answer); }

void SqliteHistory::hand_over(Writer& writer, bool session_end, std::variant<SessionStart, JudgedAnswer> what) {
  std::lock_guard lock(writer.mutex);
  if (writer.stopping) return;
  const std::int64_t moment = clock_();
  if (session_end) writer.queue.push_back({moment, Writer::SessionEnd{}});
  if (std::holds_alternative<SessionStart>(what)) writer.session_open = true;
  std::visit([&](auto& w) { writer.queue.push_back({moment, std::move(w)}); }, what);
  writer.handed += session_end ? 2 : 1;
  // The writer starts with the first answer: nothing is loaded before.
  if (!thread_.joinable()) thread_ = std::thread([w = writer_] { w->run(); });
  writer.wake.notify_one();
}

std::optional<std::string> SqliteHistory::finish() { return finish(WayOut::within(kFinishWithin)); }

std::optional<std::string> SqliteHistory::finish(const WayOut& way_out) {
  if (finished_) return *finished_;
  Writer& w = *writer_;
  std::unique_lock lock(w.mutex);
  if (!thread_.joinable()) {
    finished_ = w.report();
    return *finished_;
  }
  if (w.session_open) {
    w.queue.push_back({clock_(), Writer::SessionEnd{}});
    ++w.handed;
    w.session_open = false;
  }
  w.stopping = true;
  w.wake.notify_one();
  if (!way_out.wait(w.ended, lock, [&w] { return w.thread_done; })) {
    // Over: a lock is no longer waited for, and the writer is let go if it
    // does not end at once (it may be inside a write to a stalled disk).
    w.give_up = true;
    w.wake.notify_one();
    w.ended.wait_for(lock, kLetGo, [&w] { return w.thread_done; });
  }
  const bool ended = w.thread_done;
  finished_ = w.report();
  lock.unlock();
  if (ended) {
    thread_.join();
  } else {
    thread_.detach();
  }
  return *finished_;
}

std::variant<HistoryRows, std::string> read_history(const std::string& path) {
  if (path.empty()) return HistoryRows{};
  auto place = HistoryPlace::open(path, HistoryPlace::Use::read);
  if (auto* why = std::get_if<PlaceProblem>(&place)) return std::move(why->reason);
  const HistoryPlace& found = std::get<HistoryPlace>(place);
  if (found.missing()) return HistoryRows{};
  auto opened = HistoryDatabase::open(found, HistoryDatabase::Use::read, nullptr);
  if (auto* why = std::get_if<Failure>(&opened)) return std::move(why->reason);
  return std::get<std::unique_ptr<HistoryDatabase>>(opened)->read_all();
}

std::optional<std::string> read_history_with(const std::string& path, const HistoryRead& read) {
  if (path.empty()) return read(nullptr, 0);
  auto place = HistoryPlace::open(path, HistoryPlace::Use::read);
  if (auto* why = std::get_if<PlaceProblem>(&place)) return std::move(why->reason);
  const HistoryPlace& found = std::get<HistoryPlace>(place);
  if (found.missing()) return read(nullptr, 0);
  auto opened = HistoryDatabase::open(found, HistoryDatabase::Use::read, nullptr);
  if (auto* why = std::get_if<Failure>(&opened)) return std::move(why->reason);
  HistoryDatabase& db = *std::get<std::unique_ptr<HistoryDatabase>>(opened);
  const std::optional<std::int64_t> version = db.number("PRAGMA user_version");
  if (!version) return db.problem();
  // A reader goes through the rows once: a small page cache keeps its memory
  // flat however long the history. One read transaction: every table as of
  // one moment.
  if (!db.run("PRAGMA cache_size=-256") || !db.run("BEGIN")) return db.problem();
  std::optional<std::string> why = read(*version == 0 ? nullptr : &db, *version);
  db.run("COMMIT");
  return why;
}

}  // namespace orthix
