// The history in SQLite (see sqlite_history.h): the one file with sqlite3.h.
// The library is opened through SharedLibrary at first need; every value
// reaches a statement as a bound parameter.
#include "platform/history/sqlite_history.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/history/history_location.h"
#include "platform/history/history_schedule.h"
#include "platform/history/history_sql.h"
#include "platform/history/login_name.h"
#include "platform/shared_library.h"

namespace orthix {
namespace {

// Another ORTHIX (or any program) holding the file is waited for this long
// before an answer is given up.
constexpr int kLockWaitMs = 5000;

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
};
// The steps after them are functions of their own, keyed on the version
// they make.
static_assert(std::size(kMigrations) + 1 == kLearnersSchemaVersion && kLearnersSchemaVersion == kHistorySchemaVersion);

struct SqliteApi {
  decltype(&sqlite3_open_v2) open_v2;
  decltype(&sqlite3_close_v2) close_v2;
  decltype(&sqlite3_busy_timeout) busy_timeout;
  decltype(&sqlite3_exec) exec;
  decltype(&sqlite3_prepare_v2) prepare_v2;
  decltype(&sqlite3_bind_int64) bind_int64;
  decltype(&sqlite3_bind_text) bind_text;
  decltype(&sqlite3_step) step;
  decltype(&sqlite3_finalize) finalize;
  decltype(&sqlite3_column_int64) column_int64;
  decltype(&sqlite3_column_text) column_text;
  decltype(&sqlite3_errmsg) errmsg;
  decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
  decltype(&sqlite3_reset) reset;
};

struct LoadedSqlite {
  std::unique_ptr<SharedLibrary> library;
  SqliteApi api{};
  std::string problem;
};

// Loaded once for the run, by whichever thread needs it first.
const LoadedSqlite& loaded_sqlite() {
  static const LoadedSqlite kLoaded = [] {
    LoadedSqlite l;
    l.library = SharedLibrary::open("libsqlite3.so.0");
    SqliteApi& a = l.api;
    if (!l.library ||
        !l.library->entries(
            std::pair{&a.open_v2, "sqlite3_open_v2"}, std::pair{&a.close_v2, "sqlite3_close_v2"},
            std::pair{&a.busy_timeout, "sqlite3_busy_timeout"}, std::pair{&a.exec, "sqlite3_exec"},
            std::pair{&a.prepare_v2, "sqlite3_prepare_v2"}, std::pair{&a.bind_int64, "sqlite3_bind_int64"},
            std::pair{&a.bind_text, "sqlite3_bind_text"}, std::pair{&a.step, "sqlite3_step"},
            std::pair{&a.finalize, "sqlite3_finalize"}, std::pair{&a.column_int64, "sqlite3_column_int64"},
            std::pair{&a.column_text, "sqlite3_column_text"}, std::pair{&a.errmsg, "sqlite3_errmsg"},
            std::pair{&a.last_insert_rowid, "sqlite3_last_insert_rowid"}, std::pair{&a.reset, "sqlite3_reset"})) {
      l.problem = "SQLite cannot be loaded: " + SharedLibrary::last_error();
      l.library.reset();
    }
    return l;
  }();
  return kLoaded;
}

}  // namespace

std::int64_t system_time_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// One open connection with the statements the history runs.
class HistoryDatabase final : public SqlConnection {
 public:
  // The file opened (and, for writing, made 0600, switched to the
  // write-ahead log and brought to this schema); the reason when it cannot be.
  static std::variant<std::unique_ptr<HistoryDatabase>, std::string> open(const std::string& path, bool writing);
  ~HistoryDatabase() override { api_.close_v2(db_); }
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // An insert with its values bound in order; the new row's id, or 0.
  template <typename... Values>
  std::int64_t insert(const char* sql, const Values&... values);
  std::variant<HistoryRows, std::string> read_all();
  std::string problem() const override { return path_ + ": " + api_.errmsg(db_); }
  std::unique_ptr<SqlQuery> query(const char* sql) override;
  bool run(const char* sql) override { return exec(sql); }
  std::optional<std::int64_t> schema_version();

 private:
  class Statement {
   public:
    Statement(const HistoryDatabase& d, const char* sql) : api_(d.api_) {
      if (api_.prepare_v2(d.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { api_.finalize(stmt_); }
    bool ok() const { return stmt_ != nullptr; }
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
  };

  HistoryDatabase(const SqliteApi& api, sqlite3* db, std::string path) : api_(api), db_(db), path_(std::move(path)) {}
  bool exec(const char* sql) { return api_.exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  bool use_write_ahead_log();
  std::string migrate();

  const SqliteApi& api_;
  sqlite3* db_;
  std::string path_;
};

std::variant<std::unique_ptr<HistoryDatabase>, std::string> HistoryDatabase::open(const std::string& path,
                                                                                  bool writing) {
  if (path.empty()) return std::string("no home folder to keep it in");
  if (writing) {
    if (std::string why = make_history_folder(path); !why.empty()) return why;
    // Made here, so it is the user's alone; an existing file is left as it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot make " + path + ": " + std::strerror(errno);
    close(fd);
  }
  const LoadedSqlite& sqlite = loaded_sqlite();
  if (!sqlite.library) return sqlite.problem;
  sqlite3* db = nullptr;
  const int flags = (writing ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
  const int opened = sqlite.api.open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<HistoryDatabase> d(new HistoryDatabase(sqlite.api, db, path));
  if (opened != SQLITE_OK) return d->problem();
  sqlite.api.busy_timeout(db, kLockWaitMs);

  // The version is read before anything could write: a damaged file or one of
  // a newer ORTHIX is left exactly as it is.
  const std::optional<std::int64_t> version = d->schema_version();
  if (!version) return d->problem();
  if (*version > kHistorySchemaVersion) {
    return path + ": made by a newer ORTHIX (history version " + std::to_string(*version) + ")";
  }
  if (writing) {
    if (!d->use_write_ahead_log() || !d->exec("PRAGMA synchronous=NORMAL")) return d->problem();
    if (std::string why = d->migrate(); !why.empty()) return why;
  }
  return d;
}

std::optional<std::int64_t> HistoryDatabase::schema_version() {
  Statement s(*this, "PRAGMA user_version");
  if (!s.ok() || s.step() != SQLITE_ROW) return std::nullopt;
  return s.integer(0);
}

bool HistoryDatabase::use_write_ahead_log() {
  // Switching a new file to the log needs it alone, and SQLite does not wait
  // for that itself: another ORTHIX making the same file at the same moment
  // is waited for here, as long as for any lock.
  for (int waited = 0;; waited += 10) {
    const int result = api_.exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return true;
    if ((result & 0xFF) != SQLITE_BUSY || waited >= kLockWaitMs) return false;
    usleep(10'000);
  }
}

std::string HistoryDatabase::migrate() {
  // Two programs starting at once: the second waits for the first's lock and
  // then finds the schema made.
  if (!exec("BEGIN IMMEDIATE")) return problem();
  const std::optional<std::int64_t> version = schema_version();
  std::string why;
  if (!version) {
    why = problem();
  } else if (*version > kHistorySchemaVersion) {
    why = path_ + ": made by a newer ORTHIX";
  } else {
    for (std::int64_t v = *version; v < kHistorySchemaVersion && why.empty(); ++v) {
      if (v + 1 == kLearnersSchemaVersion) {
        why = add_learners_and_schedule(*this, login_name());
      } else if (!exec(kMigrations[v])) {
        why = problem();
      }
    }
    const std::string set_version = "PRAGMA user_version=" + std::to_string(kHistorySchemaVersion);
    if (why.empty() && *version < kHistorySchemaVersion && !exec(set_version.c_str())) why = problem();
  }
  if (!why.empty()) {
    exec("ROLLBACK");
    return why;
  }
  return exec("COMMIT") ? "" : problem();
}

template <typename... Values>
std::int64_t HistoryDatabase::insert(const char* sql, const Values&... values) {
  Statement s(*this, sql);
  if (!s.ok()) return 0;
  int n = 0;
  (s.bind(++n, values), ...);
  if (s.step() != SQLITE_DONE) return 0;
  return api_.last_insert_rowid(db_);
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

std::variant<HistoryRows, std::string> HistoryDatabase::read_all() {
  HistoryRows rows;
  // A file made but never written to holds no tables yet.
  const std::optional<std::int64_t> version = schema_version();
  if (version == std::int64_t{0}) return rows;
  // One read transaction: the two tables as of one moment.
  if (!exec("BEGIN")) return problem();
  const bool learners = version >= kLearnersSchemaVersion;
  Statement sessions(*this, learners
                                ? "SELECT id, started_ms, word_count, list_name, list_hash, learner, words_came,"
                                  " capitals_counted, list_path FROM sessions ORDER BY id"
                                : "SELECT id, started_ms, word_count, list_name, list_hash FROM sessions ORDER BY id");
  if (!sessions.ok()) return problem();
  int result;
  while ((result = sessions.step()) == SQLITE_ROW) {
    rows.sessions.push_back(
        {sessions.integer(0), sessions.integer(1), sessions.integer(2), sessions.text(3), sessions.text(4)});
    if (learners) {
      SessionRow& kept = rows.sessions.back();
      kept.learner = sessions.text(5);
      kept.words_came = sessions.text(6);
      kept.capitals_counted = sessions.integer(7) != 0;
      kept.list_path = sessions.text(8);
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

SqliteHistory::SqliteHistory(std::string path) : SqliteHistory(std::move(path), login_name()) {}

SqliteHistory::SqliteHistory(std::string path, std::string learner, HistoryClock clock)
    : path_(std::move(path)), learner_(std::move(learner)), clock_(std::move(clock)) {}

SqliteHistory::~SqliteHistory() { finish(); }

void SqliteHistory::begin_session(const SessionStart& start) { hand_over({clock_(), start}); }

void SqliteHistory::record_answer(const JudgedAnswer& answer) { hand_over({clock_(), answer}); }

void SqliteHistory::hand_over(Entry entry) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  queue_.push_back(std::move(entry));
  // The writer starts with the first answer: nothing is loaded before.
  if (!writer_.joinable()) writer_ = std::thread(&SqliteHistory::write_all, this);
  wake_.notify_one();
}

std::optional<std::string> SqliteHistory::finish() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  if (writer_.joinable()) writer_.join();
  database_.reset();
  return problem_;
}

void SqliteHistory::write_all() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything written
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    write(entry);
    lock.lock();
  }
}

void SqliteHistory::write(const Entry& entry) {
  // After the first failure the rest is not tried: the reason is reported once.
  if (problem_) return;
  if (!database_) {
    auto opened = HistoryDatabase::open(path_, true);
    if (auto* why = std::get_if<std::string>(&opened)) {
      problem_ = std::move(*why);
      return;
    }
    database_ = std::move(std::get<std::unique_ptr<HistoryDatabase>>(opened));
  }
  if (const auto* start = std::get_if<SessionStart>(&entry.what)) {
    session_id_ = database_->insert(
        "INSERT INTO sessions (started_ms, word_count, list_name, list_hash, learner, words_came, capitals_counted,"
        " list_path) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        entry.moment_ms, std::int64_t{start->word_count}, start->list_name, start->list_hash, learner_,
        std::string(words_came_text(start->words_came)), std::int64_t{start->capitals_counted ? 1 : 0},
        start->list_path);
    if (session_id_ == 0) problem_ = database_->problem();
    return;
  }
  const auto& answer = std::get<JudgedAnswer>(entry.what);
  if (session_id_ == 0) return;  // an answer outside a session is not the drill's
  // The answer and the schedule it moves on, in one transaction.
  if (!database_->run("BEGIN IMMEDIATE")) {
    problem_ = database_->problem();
    return;
  }
  const std::int64_t id = database_->insert(
      "INSERT INTO answers (session_id, answered_ms, word, typed, right, speed) VALUES (?, ?, ?, ?, ?, ?)", session_id_,
      entry.moment_ms, answer.word, answer.typed, std::int64_t{answer.right ? 1 : 0}, std::int64_t{answer.speed});
  if (id == 0 || !keep_standing(*database_, session_id_, learner_, entry.moment_ms, answer) ||
      !database_->run("COMMIT")) {
    problem_ = database_->problem();
    database_->run("ROLLBACK");
  }
}

std::variant<HistoryRows, std::string> read_history(const std::string& path) {
  if (path.empty()) return HistoryRows{};
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) {
    if (errno == ENOENT) return HistoryRows{};
    return path + ": " + std::strerror(errno);
  }
  auto opened = HistoryDatabase::open(path, false);
  if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
  return std::get<std::unique_ptr<HistoryDatabase>>(opened)->read_all();
}

std::optional<std::string> read_history_with(const std::string& path, const HistoryRead& read) {
  struct stat file {};
  if (path.empty() || stat(path.c_str(), &file) != 0) {
    if (path.empty() || errno == ENOENT) return read(nullptr, 0);
    return path + ": " + std::strerror(errno);
  }
  auto opened = HistoryDatabase::open(path, false);
  if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
  HistoryDatabase& db = *std::get<std::unique_ptr<HistoryDatabase>>(opened);
  const std::optional<std::int64_t> version = db.schema_version();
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
