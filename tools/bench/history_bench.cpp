// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures what keeping the history costs: the time from Enter to the judged
// screen of the built orthix with and without recording (--no-history), side
// by side in one run, and the database's size per thousand answers; then, on
// histories of 1 thousand, 100 thousand and 1 million answers made here, the
// start-up of --review to its first picture, --history to its last line,
// --history --csv to its last byte (beside the sqlite3 command line's CSV
// export of the same rows) and Enter to the judged screen, each with its peak
// memory and as a ratio to the same with an empty history. A benchmark, not a
// test: it reports what it saw.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/history/login_name.h"
#include "platform/history/sqlite_history.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_state.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::testing::PtyTerminal;

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Enter-to-judged-screen times (seconds) of `answers` right answers in one
// session over a one-word list; empty when the program did not get there.
std::vector<double> enter_to_judged(bool recording, int answers, const orthix::testing::TemporaryState& state,
                                    long* peak_kib = nullptr) {
  orthix::testing::QuietDevices devices;
  const std::string words = state.dir() + "/knight.txt";
  std::ofstream(words) << "knight\n";
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = {"--words", words};
  if (!recording) o.arguments.push_back("--no-history");
  PtyTerminal t(o);
  std::vector<double> times;
  if (!t.wait_for_text(" Press Any Key. . . ", 10.0)) return times;
  t.send(" ");
  if (!t.wait_for_text(" O-r-t-h-i - X  1.2 ")) return times;
  t.send("1\r");
  if (!t.wait_for_text("How many words")) return times;
  t.send(std::to_string(answers) + "\r");
  for (int i = 0; i < answers; ++i) {
    if (!t.wait_for([&] { return t.pc_text(25, 5, 36, 40) == " Type in word and press [ENTER] "; }, 15.0)) break;
    t.send("knight\r");
    const double sent = seconds_now();
    if (!t.wait_for([&] { return t.pc_text(12, 12, 29, 40) == "    Very good!    "; }, 5.0)) break;
    times.push_back(seconds_now() - sent);
    if (!t.wait_for([&] { return t.pc_text(25, 2, 4, 40) == "[Q]"; }, 10.0)) break;
    t.send(" ");
  }
  if (peak_kib != nullptr) *peak_kib = orthix::bench::status_kib(t.pid(), "VmHWM");
  t.signal(SIGTERM);
  t.wait_exit();
  return times;
}

// The file's size after `count` answers written through the history.
long long size_after(int count) {
  orthix::testing::TemporaryState state;
  const std::string path = state.history_file();
  {
    orthix::SqliteHistory log(path);
    log.begin_session({100, "week3.txt", "00c0ffee00c0ffee"});
    for (int i = 0; i < count; ++i) log.record_answer({"knight", i % 3 == 0 ? "nite" : "knight", i % 3 != 0, 50});
    if (const auto why = log.finish()) std::printf("history: %s\n", why->c_str());
  }
  long long bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(state.dir() + "/orthix"))
    bytes += static_cast<long long>(entry.file_size());
  return bytes;
}

// --- Long histories ----------------------------------------------------------

// A program run without a terminal: its time to the end of its output and to
// its exit, its peak memory and how many bytes it wrote.
struct Finished {
  double seconds = 0;
  long peak_kib = 0;
  std::size_t bytes = 0;
};

Finished run_to_the_end(const std::vector<std::string>& command, const std::string& state_dir) {
  int out[2];
  if (pipe(out) != 0) return {};
  const double started = seconds_now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    const int none = open("/dev/null", O_RDWR);
    dup2(none, 0);
    dup2(none, 2);
    setenv("XDG_STATE_HOME", state_dir.c_str(), 1);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  Finished f;
  std::array<char, 65536> buffer{};
  for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) f.bytes += static_cast<std::size_t>(n);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  f.seconds = seconds_now() - started;
  f.peak_kib = usage.ru_maxrss;
  return f;
}

// The sqlite3 command line with `sql` on its standard input.
void sqlite3_shell(const std::string& path, const std::string& sql) {
  const std::string script = path + ".sql";
  std::ofstream(script) << sql;
  const std::string command = "sqlite3 -batch '" + path + "' < '" + script + "'";
  if (std::system(command.c_str()) != 0) std::printf("history: %s failed\n", command.c_str());
  std::filesystem::remove(script);
}

// A history of `answers` answers of the login name, made as an older ORTHIX
// kept it (20 answers a session, 20 minutes apart, the built-in words, one in
// ten missed, the first among them), then opened by this one: the seconds that took. One session in
// ten is then given one of four word files.
double make_history(const orthix::testing::TemporaryState& state, long answers) {
  std::filesystem::create_directories(state.dir() + "/orthix");
  const std::string path = state.history_file();
  const std::string n = std::to_string(answers);
  std::string words = "CREATE TEMP TABLE words (id INTEGER PRIMARY KEY, word TEXT);\nINSERT INTO words (word) VALUES ";
  {
    const std::string list_command = std::string(ORTHIX_BINARY) + " --print-words";
    std::FILE* list = popen(list_command.c_str(), "r");
    char line[64];
    bool first = true;
    while (list != nullptr && std::fgets(line, sizeof line, list) != nullptr) {
      std::string word(line);
      if (!word.empty() && word.back() == '\n') word.pop_back();
      words += (first ? "('" : ",('") + word + "')";
      first = false;
    }
    if (list != nullptr) pclose(list);
    words += ";\n";
  }
  const std::string start = "1700000000000";
  sqlite3_shell(path,
                "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, word_count INTEGER NOT "
                "NULL, list_name TEXT NOT NULL, list_hash TEXT NOT NULL);\n"
                "CREATE TABLE answers (id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL REFERENCES sessions(id), "
                "answered_ms INTEGER NOT NULL, word TEXT NOT NULL, typed TEXT NOT NULL, right INTEGER NOT NULL, speed "
                "INTEGER NOT NULL);\nCREATE INDEX answers_by_word ON answers(word);\nPRAGMA user_version=1;\n" +
                    words + "BEGIN;\n" +
                    "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i + 1 < (" + n +
                    " + 19) / 20) INSERT INTO sessions SELECT i + 1, " + start +
                    " + i * 1200000, 20, '', '' FROM s;\n"
                    "WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i + 1 < " +
                    n +
                    ") INSERT INTO answers (session_id, answered_ms, word, typed, right, speed)"
                    " SELECT i / 20 + 1, " +
                    start +
                    " + (i / 20) * 1200000 + (i % 20) * 30000, w.word,"
                    " CASE WHEN i % 10 = 0 THEN w.word || 'e' ELSE w.word END, i % 10 <> 0, 50"
                    " FROM a JOIN words w ON w.id = (i * 7919) % 400 + 1 WHERE " +
                    n + " > 0;\nCOMMIT;\n");
  const double opened = seconds_now();
  {
    orthix::SqliteHistory log(path, orthix::login_name());
    log.begin_session({20, "", ""});  // asks nothing: the answers stay as many
    if (const auto why = log.finish()) std::printf("history: %s\n", why->c_str());
  }
  const double took = seconds_now() - opened;
  sqlite3_shell(
      path,
      "UPDATE sessions SET list_name = 'list.txt', list_path = '/home/pupil/' || (id % 40 / 10) || '/list.txt'"
      " WHERE id % 10 = 0;\n");
  return took;
}

// From the start to the first picture of `orthix --review` (a cell drawn on
// the terminal), and its peak memory then.
Finished review_start(const orthix::testing::TemporaryState& state) {
  orthix::testing::QuietDevices devices;
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = {"--review"};
  const double started = seconds_now();
  PtyTerminal t(o);
  Finished f;
  const bool drawn = t.wait_for(
      [&] {
        for (int row = 1; row <= 25; ++row)
          if (t.row_text(row).find_first_not_of(' ') != std::string::npos) return true;
        return false;
      },
      20.0);
  f.seconds = drawn ? seconds_now() - started : 0;
  f.peak_kib = orthix::bench::status_kib(t.pid(), "VmHWM");
  t.signal(SIGTERM);
  t.wait_exit();
  return f;
}

struct Figures {
  double migration = 0;
  Finished review, history, csv, sqlite_csv;
  double enter = 0;
  long enter_kib = 0;
};

Finished median_of(const std::vector<Finished>& runs) {
  std::vector<double> seconds;
  std::vector<double> kib;
  for (const Finished& f : runs) {
    seconds.push_back(f.seconds);
    kib.push_back(static_cast<double>(f.peak_kib));
  }
  return {median(seconds), static_cast<long>(median(kib)), runs.empty() ? 0 : runs.front().bytes};
}

// One history and what was measured on it, round by round.
struct Measured {
  long answers = 0;
  orthix::testing::TemporaryState state;
  double migration = 0;
  std::vector<Finished> review, history, csv, sqlite_csv;
  std::vector<double> enter;
  long enter_kib = 0;
};

// One round of every measure on one history.
void measure_round(Measured& m) {
  const std::string export_sql =
      "SELECT a.session_id, s.started_ms, s.list_name, s.list_hash, s.word_count, a.answered_ms, a.word, a.typed,"
      " a.right, a.speed, s.learner, s.words_came, s.capitals_counted, s.list_path, s.incomplete FROM answers a"
      " JOIN sessions s"
      " ON s.id = a.session_id WHERE s.learner = '" +
      orthix::login_name() + "' ORDER BY a.id";
  // An empty history has nothing to review: its --review only says so.
  if (m.answers > 0) m.review.push_back(review_start(m.state));
  m.history.push_back(run_to_the_end({ORTHIX_BINARY, "--history"}, m.state.dir()));
  m.csv.push_back(run_to_the_end({ORTHIX_BINARY, "--history", "--csv"}, m.state.dir()));
  m.sqlite_csv.push_back(
      run_to_the_end({"sqlite3", "-csv", "-header", m.state.history_file(), export_sql}, m.state.dir()));
  for (const double s : enter_to_judged(true, 3, m.state, &m.enter_kib)) m.enter.push_back(s);
}

// Every history made first, then the rounds each going through all of them,
// so a busy moment of the machine falls on every size alike.
std::vector<Figures> measure_all(const std::vector<long>& sizes, int rounds) {
  std::vector<std::unique_ptr<Measured>> histories;
  for (const long n : sizes) {
    histories.push_back(std::make_unique<Measured>());
    histories.back()->answers = n;
    histories.back()->migration = make_history(histories.back()->state, n);
  }
  for (int round = 0; round < rounds; ++round)
    for (auto& m : histories) measure_round(*m);
  std::vector<Figures> all;
  for (const auto& m : histories) {
    Figures f;
    f.migration = m->migration;
    f.review = median_of(m->review);
    f.history = median_of(m->history);
    f.csv = median_of(m->csv);
    f.sqlite_csv = median_of(m->sqlite_csv);
    f.enter = median(m->enter) * 1000;
    f.enter_kib = m->enter_kib;
    all.push_back(f);
  }
  return all;
}

// One line of the table: a figure of each history, with its ratio to that of
// the history `base` (none when negative).
struct TableRow {
  const char* what;
  std::function<double(const Figures&)> value;
  const char* unit;
  int base;
};

void print_long_histories(int rounds) {
  const std::vector<Figures> all = measure_all({0, 1, 1'000, 100'000, 1'000'000}, rounds);
  constexpr int kEmpty = 0, kOneMiss = 1, kNone = -1;  // --review has nothing to drill in an empty history
  auto ms = [](double s) { return s * 1000; };
  auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
  const TableRow rows[] = {
      {"opening the older file (once)", [&](const Figures& f) { return ms(f.migration); }, "ms", kNone},
      {"--review, start to first picture", [&](const Figures& f) { return ms(f.review.seconds); }, "ms", kOneMiss},
      {"  its peak memory", [&](const Figures& f) { return mib(f.review.peak_kib); }, "MiB", kOneMiss},
      {"--history, to its last line", [&](const Figures& f) { return ms(f.history.seconds); }, "ms", kEmpty},
      {"  its peak memory", [&](const Figures& f) { return mib(f.history.peak_kib); }, "MiB", kEmpty},
      {"--history --csv, to its last byte", [&](const Figures& f) { return ms(f.csv.seconds); }, "ms", kEmpty},
      {"  its peak memory", [&](const Figures& f) { return mib(f.csv.peak_kib); }, "MiB", kEmpty},
      {"  its size", [&](const Figures& f) { return static_cast<double>(f.csv.bytes) / 1'048'576; }, "MiB", kNone},
      {"sqlite3 -csv of the same rows", [&](const Figures& f) { return ms(f.sqlite_csv.seconds); }, "ms", kEmpty},
      {"  its peak memory", [&](const Figures& f) { return mib(f.sqlite_csv.peak_kib); }, "MiB", kEmpty},
      {"Enter to the judged screen", [&](const Figures& f) { return f.enter; }, "ms", kEmpty},
      {"  peak memory after 3 answers", [&](const Figures& f) { return mib(f.enter_kib); }, "MiB", kEmpty},
      {"--history --csv / sqlite3 -csv",
       [&](const Figures& f) { return f.sqlite_csv.seconds > 0 ? f.csv.seconds / f.sqlite_csv.seconds : 0.0; }, "",
       kNone},
  };
  std::printf(
      "\nlong histories, medians of %d rounds; (N x) is the ratio to the empty history (for --review, which has\n"
      "nothing to drill in an empty one, to the history of one missed answer)\n",
      rounds);
  std::printf("%-34s %24s %24s %24s %24s %24s\n", "answers", "0", "1", "1,000", "100,000", "1,000,000");
  for (const TableRow& row : rows) {
    std::printf("%-34s", row.what);
    for (std::size_t i = 0; i < all.size(); ++i) {
      char cell[64];
      const double v = row.value(all[i]);
      if (row.base == kNone) {
        std::snprintf(cell, sizeof cell, "%.2f %s", v, row.unit);
      } else if (row.base > static_cast<int>(i)) {
        std::snprintf(cell, sizeof cell, "-");
      } else {
        const double b = row.value(all[static_cast<std::size_t>(row.base)]);
        std::snprintf(cell, sizeof cell, "%.2f %s (%.2f x)", v, row.unit, b > 0 ? v / b : 0.0);
      }
      std::printf(" %24s", cell);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  orthix::testing::TemporaryState with_state;
  orthix::testing::TemporaryState without_state;
  // Alternated, so both see the same machine.
  std::vector<double> with, without;
  for (int round = 0; round < 2; ++round) {
    for (double s : enter_to_judged(true, answers, with_state)) with.push_back(s);
    for (double s : enter_to_judged(false, answers, without_state)) without.push_back(s);
  }
  const double w = median(with) * 1000, wo = median(without) * 1000;
  std::printf("Enter to the judged screen, recording     %7.2f ms median of %zu\n", w, with.size());
  std::printf("Enter to the judged screen, --no-history  %7.2f ms median of %zu\n", wo, without.size());
  std::printf("ratio recording / --no-history            %7.2f\n", wo > 0 ? w / wo : 0.0);
  const long long empty = size_after(0), thousand = size_after(1000), ten_thousand = size_after(10000);
  std::printf("database, one session and no answers      %7lld bytes\n", empty);
  std::printf("database per 1,000 answers                %7.1f KiB (1,000: %lld bytes; 10,000: %lld bytes)\n",
              static_cast<double>(ten_thousand - empty) / 10.0 / 1024.0, thousand, ten_thousand);
  print_long_histories(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5);
  return 0;
}
