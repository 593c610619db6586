// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program with learners and the review's schedule: two learners'
// sessions stay apart in --history, --learners and --review; a missed word
// climbs the boxes on its due days (the program's wall clock moved on by a
// preloaded library, never slept through) and is learnt, and a miss in box 4
// sends it back to box 1; a history file as the program wrote it before
// learners opens, keeps every row and shows them as the login name's.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/history/history_location.h"
#include "platform/history/login_name.h"
#include "platform/history/sqlite_history.h"
#include "record/local_calendar.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

constexpr long long kDaySeconds = 86'400;
constexpr const char* kLegend = " [Q]= Quit    [Any Other Key]= Continue ";
constexpr const char* kTypePrompt = " Type in word and press [ENTER] ";

using Environment = std::vector<std::pair<std::string, std::string>>;

// The program's wall clock `days` on from now, by the preloaded library.
Environment days_on(long long days) {
  // An ASan build wants its runtime first; the clock's library does nothing it checks.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asan_options = std::string(asan != nullptr && asan[0] != '\0' ? std::string(asan) + ":" : "") +
                                   "verify_asan_link_order=0";
  return {{"LD_PRELOAD", SHIFTED_CLOCK},
          {"SHIFTED_CLOCK_SECONDS", std::to_string(days * kDaySeconds)},
          {"ASAN_OPTIONS", asan_options}};
}

struct Answer {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_all(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
    text.append(buffer.data(), static_cast<std::size_t>(n));
  return text;
}

// The built program run without a terminal (an immediate answer).
Answer answer_of(const TemporaryState& state, std::vector<std::string> arguments, const Environment& extra = {}) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    const int none = open("/dev/null", O_RDONLY);
    dup2(none, 0);
    setenv("XDG_STATE_HOME", state.dir().c_str(), 1);
    for (const auto& [name, value] : extra) setenv(name.c_str(), value.c_str(), 1);
    arguments.insert(arguments.begin(), ORTHIX_BINARY);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(ORTHIX_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Answer a;
  a.out = read_all(out[0]);  // small answers: the pipe's buffer holds standard error meanwhile
  a.err = read_all(err[0]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  a.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return a;
}

// A word file of one word, so every pass asks it.
std::string one_word_file(const TemporaryState& state, const std::string& word) {
  const std::string path = state.dir() + "/" + word + ".txt";
  std::ofstream(path) << word << "\n";
  return path;
}

// The program in a terminal over `arguments`, at speed 1 without tones.
class ProgramRun {
 public:
  ProgramRun(const QuietDevices& devices, const TemporaryState& state, std::vector<std::string> arguments,
             const Environment& extra = {})
      : t_(options(devices, state, std::move(arguments), extra)) {}

  // Title, Begin and the count; then one answer a word, each judged screen
  // checked against `word`; then the terminal ends the program.
  void session(const std::vector<std::string>& entries, const std::string& word) {
    ASSERT_TRUE(t_.wait_for_text(" Press Any Key. . . ", 10.0));
    t_.send(" ");
    ASSERT_TRUE(t_.wait_for_text(" O-r-t-h-i - X  1.2 "));
    t_.send("1\r");
    ASSERT_TRUE(t_.wait_for_text("How many words do you want to do? (1 - 100): "));
    t_.send(std::to_string(entries.size()) + "\r");
    for (const std::string& entry : entries) {
      ASSERT_TRUE(t_.wait_for([&] { return t_.pc_text(25, 5, 36, 40) == kTypePrompt; }, 15.0)) << "no prompt";
      t_.send(entry + "\r");
      ASSERT_TRUE(t_.wait_for([&] { return t_.pc_text(25, 1, 40, 40) == kLegend; }, 10.0)) << "no judged screen";
      if (entry == word) {
        EXPECT_EQ(t_.pc_text(12, 12, 29, 40), "    Very good!    ");
      } else {
        EXPECT_EQ(t_.pc_text(10, 15, 14 + static_cast<int>(word.size()), 40), word) << "the word asked";
      }
      t_.send(" ");
    }
    t_.signal(SIGTERM);
    EXPECT_EQ(t_.wait_exit(), 128 + SIGTERM);
  }

 private:
  static PtyTerminal::Options options(const QuietDevices& devices, const TemporaryState& state,
                                      std::vector<std::string> arguments, const Environment& extra) {
    PtyTerminal::Options o = devices.options();
    o.environment.emplace_back("XDG_STATE_HOME", state.dir());
    for (const auto& e : extra) o.environment.push_back(e);
    o.arguments = {"--speed", "1", "--sound", "off"};
    o.arguments.insert(o.arguments.end(), arguments.begin(), arguments.end());
    return o;
  }
  PtyTerminal t_;
};

bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(LearnersProgram, TwoLearnersSessionsStayApart) {
  TemporaryState state;
  QuietDevices devices;
  ProgramRun(devices, state, {"--learner", "Ann", "--words", one_word_file(state, "knight")})
      .session({"knite"}, "knight");
  ProgramRun(devices, state, {"--learner", "Ben", "--words", one_word_file(state, "gnome")}).session({"nome"}, "gnome");

  const Answer ann = answer_of(state, {"--history", "--learner", "Ann"});
  EXPECT_EQ(ann.status, 0) << ann.err;
  EXPECT_TRUE(
      ann.out.starts_with("Sessions of Ann, newest first: words right of the words chosen, and as a per cent\n"))
      << ann.out;
  EXPECT_NE(ann.out.find("    0 of 1      0 %  seen          knight.txt\n"), std::string::npos) << ann.out;
  EXPECT_TRUE(has_line(ann.out, "  knight              1      0  1       knite")) << ann.out;
  EXPECT_EQ(ann.out.find("gnome"), std::string::npos) << ann.out;
  const Answer ben = answer_of(state, {"--history", "--learner=Ben"});
  EXPECT_TRUE(has_line(ben.out, "  gnome               1      0  1       nome")) << ben.out;
  EXPECT_EQ(ben.out.find("knight"), std::string::npos) << ben.out;

  const Answer csv = answer_of(state, {"--history", "--csv", "--learner", "Ann"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 2) << csv.out;
  EXPECT_NE(csv.out.find(",knight,knite,0,1,Ann,seen,0,"), std::string::npos) << csv.out;
  EXPECT_EQ(csv.out.find("gnome"), std::string::npos) << csv.out;

  const Answer learners = answer_of(state, {"--learners"});
  EXPECT_EQ(learners.status, 0) << learners.err;
  EXPECT_NE(learners.out.find("\nAnn                                              1  "), std::string::npos)
      << learners.out;
  EXPECT_NE(learners.out.find("\nBen                                              1  "), std::string::npos)
      << learners.out;
  EXPECT_EQ(std::count(learners.out.begin(), learners.out.end(), '\n'), 3) << learners.out;

  // Ben's review asks his word, not Ann's; then it is in box 2 and nothing is due.
  ProgramRun(devices, state, {"--learner", "Ben", "--review"}).session({"gnome"}, "gnome");
  const Answer after = answer_of(state, {"--history", "--learner", "Ben"});
  EXPECT_TRUE(has_line(after.out, "  gnome               1      1  2       nome")) << after.out;
  const Answer again = answer_of(state, {"--review", "--learner", "Ben"});
  EXPECT_EQ(again.status, 0);
  EXPECT_TRUE(again.out.starts_with("Nothing to review now: 1 word is due on ")) << again.out;
  const Answer still = answer_of(state, {"--history", "--learner", "Ann"});
  EXPECT_TRUE(has_line(still.out, "  knight              1      0  1       knite")) << still.out;

  // Without --learner the login name practises, and has nothing yet.
  const Answer own = answer_of(state, {"--history"});
  EXPECT_EQ(own.out, "No sessions of " + login_name() + " yet: every answer of a drill is kept from now on.\n");
}

// The boxes line of `--history` on the program's day `days` on.
std::string boxes(const TemporaryState& state, long long days) {
  const std::string out = answer_of(state, {"--history", "--learner", "Ann"}, days_on(days)).out;
  const std::size_t at = out.find("\nTo review\n");
  return at == std::string::npos ? out : out.substr(at + 11, out.find('\n', at + 11) - at - 11);
}

TEST(LearnersProgram, AMissedWordClimbsTheBoxesOnItsDueDaysAndIsLearnt) {
  TemporaryState state;
  QuietDevices devices;
  const std::string words = one_word_file(state, "knight");
  ProgramRun(devices, state, {"--learner", "Ann", "--words", words}).session({"knite"}, "knight");
  EXPECT_EQ(boxes(state, 0), "  box 1: 1, box 2: 0, box 3: 0, box 4: 0, box 5: 0");
  long long day = 0;
  const std::pair<long long, const char*> climb[] = {
      {0, "  box 1: 0, box 2: 1, box 3: 0, box 4: 0, box 5: 0"},
      {1, "  box 1: 0, box 2: 0, box 3: 1, box 4: 0, box 5: 0"},
      {3, "  box 1: 0, box 2: 0, box 3: 0, box 4: 1, box 5: 0"},
      {7, "  box 1: 0, box 2: 0, box 3: 0, box 4: 0, box 5: 1"},
      {16, "  box 1: 0, box 2: 0, box 3: 0, box 4: 0, box 5: 0"},
  };
  for (const auto& [wait, after] : climb) {
    if (wait > 1) {
      // The day before it is due: nothing to review, and the line says when.
      const Answer early = answer_of(state, {"--review", "--learner", "Ann"}, days_on(day + wait - 1));
      EXPECT_EQ(early.status, 0);
      const long long now = system_time_ms() / 1000;
      const std::int64_t today = local_calendar_day((now + (day + wait - 1) * kDaySeconds) * 1000);
      EXPECT_EQ(early.out, "Nothing to review now: 1 word is due on " + day_in_words(today + 1, today) + ".\n");
    }
    day += wait;
    ProgramRun(devices, state, {"--learner", "Ann", "--review"}, days_on(day)).session({"knight"}, "knight");
    EXPECT_EQ(boxes(state, day), after) << "day " << day;
  }
  const Answer history = answer_of(state, {"--history", "--learner", "Ann"}, days_on(day));
  EXPECT_TRUE(has_line(history.out, "  due today: 0, in the next 7 days: 0, learnt: 1")) << history.out;
  EXPECT_TRUE(has_line(history.out, "  knight              1      5  learnt  knite")) << history.out;
  const Answer review = answer_of(state, {"--review", "--learner", "Ann"}, days_on(day + 100));
  EXPECT_EQ(review.out, "Nothing to review: every word missed so far is learnt.\n");
}

TEST(LearnersProgram, AMissInBoxFourSendsTheWordBackToBoxOne) {
  TemporaryState state;
  QuietDevices devices;
  // Missed, then right on days 0, 1 and 4, kept through the history itself.
  {
    std::int64_t now = system_time_ms();
    SqliteHistory log(state.history_file(), "Ann", [&] { return now; });
    log.begin_session({1, "", ""});
    log.record_answer({"knight", "knite", false, 1});
    for (const long long day : {0, 1, 3}) {
      now += day * kDaySeconds * 1000;
      log.begin_session({1, "", ""});
      log.record_answer({"knight", "knight", true, 1});
    }
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  EXPECT_EQ(boxes(state, 4), "  box 1: 0, box 2: 0, box 3: 0, box 4: 1, box 5: 0");
  ProgramRun(devices, state, {"--learner", "Ann", "--review"}, days_on(11)).session({"night"}, "knight");
  EXPECT_EQ(boxes(state, 11), "  box 1: 1, box 2: 0, box 3: 0, box 4: 0, box 5: 0");
  const Answer history = answer_of(state, {"--history", "--learner", "Ann"}, days_on(11));
  EXPECT_TRUE(has_line(history.out, "  knight              2      3  1       night")) << history.out;
  EXPECT_TRUE(has_line(history.out, "  due today: 1, in the next 7 days: 1, learnt: 0")) << history.out;
}

// The history file as the program wrote it before learners: schema version 1.
constexpr const char* kVersionOneSchema =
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
    "CREATE INDEX answers_by_word ON answers(word);"
    "PRAGMA user_version=1;";

// The sqlite3 command line on the file: `sql` on its standard input, what it
// printed.
std::string sqlite3_shell(const std::string& path, const std::string& sql) {
  const std::string script = path + ".sql";
  std::ofstream(script) << sql;
  const std::string command = "sqlite3 -batch '" + path + "' < '" + script + "'";
  std::FILE* shell = popen(command.c_str(), "r");
  EXPECT_NE(shell, nullptr);
  std::string out;
  if (shell != nullptr) {
    std::array<char, 512> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), shell)) > 0;) out.append(buffer.data(), n);
    EXPECT_EQ(pclose(shell), 0) << command;
  }
  fs::remove(script);
  return out;
}

TEST(LearnersProgram, AnOlderHistoryOpensKeepsEveryRowAndIsTheLoginNames) {
  TemporaryState state;
  QuietDevices devices;
  fs::create_directories(state.dir() + "/orthix");
  const std::string path = state.history_file();
  const std::int64_t day_ms = kDaySeconds * 1000, start = (system_time_ms() / day_ms - 3) * day_ms + 43'200'000;
  const std::string rows = "INSERT INTO sessions VALUES (1, " + std::to_string(start) +
                           ", 3, '', ''),"
                           " (2, " +
                           std::to_string(start + day_ms) +
                           ", 2, '/tmp/week, \"3\".txt', '00c0ffee00c0ffee');"
                           "INSERT INTO answers VALUES"
                           " (1, 1, " +
                           std::to_string(start + 1000) +
                           ", 'wrist', 'rist', 0, 50),"
                           " (2, 1, " +
                           std::to_string(start + 2000) +
                           ", 'gnome', 'gnome', 1, 50),"
                           " (3, 1, " +
                           std::to_string(start + 3000) +
                           ", 'caf\xC3\xA9', 'cafe', 0, 50),"
                           " (4, 2, " +
                           std::to_string(start + day_ms + 1000) +
                           ", 'wrist', 'wrist', 1, 20),"
                           " (5, 2, " +
                           std::to_string(start + day_ms + 2000) + ", 'gnome', 'nome', 0, 20);\n";
  sqlite3_shell(path, std::string(kVersionOneSchema) + "\n" + rows);
  chmod(path.c_str(), 0600);
  const auto user_version = [&] { return sqlite3_shell(path, "PRAGMA user_version;\n"); };
  ASSERT_EQ(user_version(), "1\n");
  const auto before = read_history(path);
  ASSERT_TRUE(std::holds_alternative<HistoryRows>(before));
  const std::string owner = login_name();

  // Read as it is, not written to: the login name's sessions and schedule.
  const Answer history = answer_of(state, {"--history"});
  EXPECT_EQ(history.status, 0) << history.err;
  EXPECT_TRUE(history.out.starts_with("Sessions of " + owner +
                                      ", newest first: words right of the words chosen, and as a per cent\n"))
      << history.out;
  EXPECT_NE(history.out.find("    1 of 2     50 %                /tmp/week, \"3\".txt\n"), std::string::npos)
      << history.out;
  // wrist: missed, then right the next day (box 2, due the day after: two days ago).
  EXPECT_TRUE(has_line(history.out, "  box 1: 2, box 2: 1, box 3: 0, box 4: 0, box 5: 0")) << history.out;
  EXPECT_EQ(user_version(), "1\n") << "reading changes nothing";
  EXPECT_EQ(answer_of(state, {"--history", "--learner", "Ann"}).out,
            "No sessions of Ann yet: every answer of a drill is kept from now on.\n");

  // A drill by the login name opens it for writing: every row stays, all the login name's.
  ProgramRun(devices, state, {"--words", one_word_file(state, "knight")}).session({"knight"}, "knight");
  EXPECT_EQ(user_version(), std::to_string(kHistorySchemaVersion) + "\n");
  const auto after = read_history(path);
  ASSERT_TRUE(std::holds_alternative<HistoryRows>(after));
  const HistoryRows& old_rows = std::get<HistoryRows>(before);
  const HistoryRows& new_rows = std::get<HistoryRows>(after);
  ASSERT_EQ(new_rows.sessions.size(), 3u);
  ASSERT_EQ(new_rows.answers.size(), 6u);
  for (std::size_t i = 0; i < old_rows.answers.size(); ++i) EXPECT_EQ(new_rows.answers[i], old_rows.answers[i]) << i;
  for (std::size_t i = 0; i < new_rows.sessions.size(); ++i) {
    EXPECT_EQ(new_rows.sessions[i].learner, owner) << i;
    if (i < old_rows.sessions.size()) {
      SessionRow expected = old_rows.sessions[i];
      expected.learner = owner;
      EXPECT_EQ(new_rows.sessions[i], expected) << i;
    }
  }
  // The schedule built from the old rows goes on with the new answer.
  const Answer migrated = answer_of(state, {"--history"});
  EXPECT_TRUE(has_line(migrated.out, "  box 1: 2, box 2: 1, box 3: 0, box 4: 0, box 5: 0")) << migrated.out;
  EXPECT_TRUE(has_line(migrated.out, "  gnome               1      1  1       nome")) << migrated.out;
  EXPECT_NE(migrated.out.find("    1 of 1    100 %  seen          knight.txt\n"), std::string::npos) << migrated.out;
  const Answer csv = answer_of(state, {"--history", "--csv"});
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 7) << csv.out;
  // Words are due: the review goes on to want a terminal.
  const Answer review = answer_of(state, {"--review"});
  EXPECT_EQ(review.err, "orthix: needs an interactive terminal on standard input and output\n");
}

}  // namespace
}  // namespace orthix::testing
