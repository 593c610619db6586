// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history file when it is not as the program left it: a history of the
// version before is carried on with every answer; a page damaged in the
// middle is found before the first write and the file left byte for byte; a
// read-only filesystem is still read; a full disk leaves the session marked
// incomplete, and --history says so.
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/history/history_reading.h"
#include "platform/history/login_name.h"
#include "platform/history/sqlite_history.h"
#include "tests/platform/support/history_drill.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

// What the sqlite3 shell prints for these statements on the file.
std::string sqlite3_says(const std::string& file, const std::string& sql) {
  // The file name sits in single quotes and the statements in double quotes for the shell, so the
  // SQL can hold literals such as 'knight' but no double quote, dollar sign or backtick of its
  // own.
  const std::string command = "sqlite3 '" + file + "' \"" + sql + "\"";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return "";
  std::string text;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) text += buffer;
  // Only standard output comes through the pipe and the exit status is dropped, so the callers
  // judge a run by comparing the returned text.
  pclose(out);
  return text;
}

// The first history format: no application id, no incomplete mark.
constexpr const char* kVersionOne =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, word_count INTEGER NOT NULL,"
    "  list_name TEXT NOT NULL, list_hash TEXT NOT NULL);"
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL REFERENCES sessions(id),"
    "  answered_ms INTEGER NOT NULL, word TEXT NOT NULL, typed TEXT NOT NULL, right INTEGER NOT NULL,"
    "  speed INTEGER NOT NULL);"
    "CREATE INDEX answers_by_word ON answers(word);"
    "INSERT INTO sessions VALUES (1, 1000, 2, '', ''), (2, 5000, 1, '/home/pupil/week.txt', 'abc');"
    "INSERT INTO answers VALUES (1, 1, 2000, 'knight', 'knight', 1, 50), (2, 1, 3000, 'wrist', 'rist', 0, 50),"
    "  (3, 2, 6000, 'gnome', 'nome', 0, 60);"
    "PRAGMA user_version=1;";

// The old file is built by the sqlite3 shell, so none of the program's own code shapes it. Opening
// it with the current writer and adding one session must then bring it to the current format.
TEST(HistoryFile, AHistoryOfTheVersionBeforeIsCarriedOnWithEveryAnswer) {
  TemporaryState state;
  // SQLite creates a missing database file but not a missing folder, so the folder has to be there
  // before the shell runs.
  fs::create_directories(state.dir() + "/orthix");
  ASSERT_EQ(sqlite3_says(state.history_file(), kVersionOne), "wal\n");
  {
    // The block ends the writer's life before the file is read back.
    SqliteHistory log(state.history_file());
    log.begin_session({1, "", ""});
    log.record_answer({"yacht", "yacht", true, 50});
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 3u);
  // The sessions kept before learners are the login name's.
  EXPECT_EQ(rows.sessions[0], (SessionRow{1, 1000, 2, "", "", login_name()}));
  EXPECT_EQ(rows.sessions[1], (SessionRow{2, 5000, 1, "/home/pupil/week.txt", "abc", login_name()}));
  EXPECT_FALSE(rows.sessions[0].incomplete);
  EXPECT_FALSE(rows.sessions[2].incomplete);
  // Three answers from the old file and the one just recorded.
  ASSERT_EQ(rows.answers.size(), 4u);
  EXPECT_EQ(rows.answers[0], (AnswerRow{1, 2000, "knight", "knight", true, 50}));
  EXPECT_EQ(rows.answers[1], (AnswerRow{1, 3000, "wrist", "rist", false, 50}));
  EXPECT_EQ(rows.answers[2], (AnswerRow{2, 6000, "gnome", "nome", false, 60}));
  EXPECT_EQ(rows.answers[3].word, "yacht");
  // The old file never set an application id, which SQLite then reports as 0, so both numbers here
  // must have been written while the history was carried on.
  EXPECT_EQ(sqlite3_says(state.history_file(), "PRAGMA application_id; PRAGMA user_version;"),
            std::to_string(kHistoryApplicationId) + "\n" + std::to_string(kHistorySchemaVersion) + "\n");
}

// The format before learners: the application id and the incomplete mark,
// the second session not kept whole.
const std::string kVersionTwo = std::string(kVersionOne) +
                                "ALTER TABLE sessions ADD COLUMN incomplete INTEGER NOT NULL DEFAULT 0;"
                                "UPDATE sessions SET incomplete = 1 WHERE id = 2;"
                                "PRAGMA application_id=" +
                                std::to_string(kHistoryApplicationId) + ";PRAGMA user_version=2;";

// This takes the same path as the test before from a later format, then turns the result back into
// an untitled file to test the reader alone.
TEST(HistoryFile, AHistoryOfVersionTwoIsCarriedOnWithEveryAnswerAndItsMarks) {
  TemporaryState state;
  fs::create_directories(state.dir() + "/orthix");
  ASSERT_EQ(sqlite3_says(state.history_file(), kVersionTwo.c_str()), "wal\n");
  {
    SqliteHistory log(state.history_file());
    SessionStart start{1, "en/animals", "abc"};
    start.list_title = "Animals";
    log.begin_session(start);
    log.record_answer({"wrist", "wrist", true, 50});
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 3u);
  EXPECT_EQ(rows.sessions[0], (SessionRow{1, 1000, 2, "", "", login_name()}));
  EXPECT_EQ(rows.sessions[2].list_title, "Animals") << "a list's title kept";
  // The expected row is marked by hand because the old file's UPDATE touched session 2 only;
  // comparing whole rows also shows that the other columns came through.
  SessionRow second{2, 5000, 1, "/home/pupil/week.txt", "abc", login_name()};
  second.incomplete = true;
  EXPECT_EQ(rows.sessions[1], second) << "its mark kept";
  EXPECT_FALSE(rows.sessions[2].incomplete);
  ASSERT_EQ(rows.answers.size(), 4u);
  EXPECT_EQ(rows.answers[2], (AnswerRow{2, 6000, "gnome", "nome", false, 60}));
  // Four answers give three standings, for knight, wrist and gnome: the wrist answered just now
  // joins the old wrist instead of adding a row.
  EXPECT_EQ(sqlite3_says(state.history_file(), "PRAGMA user_version; SELECT count(*) FROM standings;"),
            std::to_string(kHistorySchemaVersion) + "\n3\n")
      << "every word answered before has its standing";
  // A file of the version before titles is read as it is, without them.
  ASSERT_EQ(sqlite3_says(state.history_file(), "ALTER TABLE sessions DROP COLUMN list_title; PRAGMA user_version=3;"),
            "");
  // No writer opens the file between the dropped column and this read, so the reader itself has to
  // cope with the missing title and give an empty one.
  const HistoryRows untitled = read_back(state);
  ASSERT_EQ(untitled.sessions.size(), 3u);
  EXPECT_EQ(untitled.sessions[2].list_title, "");
  EXPECT_EQ(untitled.sessions[2].list_name, "en/animals");
  const auto summary = read_learner_summary(state.history_file(), login_name(), 0);
  // The message takes the error text out of the variant only when the check fails, which is when
  // the variant holds it.
  ASSERT_TRUE(std::holds_alternative<HistorySummary>(summary)) << std::get<std::string>(summary);
  ASSERT_EQ(std::get<HistorySummary>(summary).sessions.size(), 3u);
  // The summary runs newest first while the rows run by id, so the session at index 2 above is at
  // index 0 here.
  EXPECT_EQ(std::get<HistorySummary>(summary).sessions[0].session.list_name, "en/animals");
}

TEST(HistoryFile, ADamagedMiddlePageIsFoundBeforeTheFirstWriteAndTheFileLeftByteForByte) {
  TemporaryState state;
  QuietDevices devices;
  const OneWordFile words(state);
  {
    // Enough answers for the file to have pages in the middle.
    SqliteHistory log(state.history_file());
    log.begin_session({100, "", ""});
    // Each entry is different, from knite0 to knite399, and all of them are misses of one word.
    for (int i = 0; i < 400; ++i) log.record_answer({"knight", "knite" + std::to_string(i), false, 50});
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  // The copy is taken after the writer is gone, and once damaged it is also what the file is
  // compared with at the end.
  std::string bytes = file_bytes(state.history_file());
  const std::size_t pages = bytes.size() / 4096;
  ASSERT_GE(pages, 6u);
  // The division comes first and drops the remainder, so the offset falls on a page boundary: 7
  // pages give 3 * 4096 = 12288, the start of the fourth page. With at least 6 pages this stays
  // well clear of the first one, which holds the database header.
  const std::size_t middle = pages / 2 * 4096;
  // The cast keeps the low eight bits, so the page starts 0xA5, 0xBA, 0x9B and differs from byte
  // to byte.
  for (std::size_t i = 0; i < 4096; ++i) bytes[middle + i] = static_cast<char>(0xA5 ^ (i * 31));
  // The unnamed stream is closed at the end of this statement, so the damage is in the file before
  // the program starts.
  std::ofstream(state.history_file(), std::ios::binary | std::ios::trunc) << bytes;

  HistoryDrill d(history_drill_options(devices, state, words));
  d.begin(1);
  d.answer("knight");
  d.terminal().signal(SIGTERM);
  // An end by signal is reported the way a shell does it: 128 + 15 = 143.
  EXPECT_EQ(d.terminal().wait_exit(10), 128 + SIGTERM);
  d.terminal().drain_for(0.2);
  const std::string line = printed_after_restore(d.terminal());
  // Only the start and the end of the line are fixed; the detail between the brackets is left
  // open.
  EXPECT_TRUE(
      line.starts_with("orthix: the history could not keep 1 answer: " + state.history_file() + " is damaged ("))
      << line;
  EXPECT_TRUE(line.ends_with("); it is left as it is\r\n")) << line;
  // The first line feed being the last character proves that nothing else was printed.
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  EXPECT_EQ(file_bytes(state.history_file()), bytes);
  // The distance to an end iterator counts the folder's entries, and the history itself is the one
  // allowed.
  EXPECT_EQ(std::distance(fs::directory_iterator(state.dir() + "/orthix"), fs::directory_iterator()), 1)
      << "no journal or log beside it";
}

// A mount of the test's own, undone at the end; needs root.
class Mount {
 public:
  Mount(const char* source, const fs::path& target, const char* type, unsigned long flags, const char* data)
      : target_(target) {
    mounted_ = mount(source, target.c_str(), type, flags, data) == 0;
    // Read straight after the mount call, before another call can change it; it has a meaning only
    // when mounted() is false.
    error_ = errno;
  }
  ~Mount() {
    // Detaching takes the mount out of the tree at once even if something still uses it, so a
    // failed test does not leave it in place.
    if (mounted_) umount2(target_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the same target a second time.
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool mounted() const { return mounted_; }
  int error() const { return error_; }

 private:
  fs::path target_;
  bool mounted_ = false;
  int error_ = 0;
};

// The program's whole output for these arguments with this state folder.
std::string program_output(const QuietDevices& devices, const std::string& state_home,
                           std::vector<std::string> arguments, int status) {
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state_home);
  o.arguments = std::move(arguments);
  PtyTerminal t(o);
  // A wrong status is noted but does not stop the function, so the caller still gets the output to
  // show.
  EXPECT_EQ(t.wait_exit(20), status);
  t.drain_for(0.1);
  return t.transcript();
}

TEST(HistoryFile, AHistoryOnAReadOnlyBindMountIsRead) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  TemporaryState state;
  QuietDevices devices;
  {
    // The history is written and closed before the mount, since nothing can be added to it through
    // the read-only folder.
    SqliteHistory log(state.history_file());
    log.begin_session({2, "", ""});
    log.record_answer({"knight", "knight", true, 50});
    log.record_answer({"wrist", "rist", false, 50});
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  TemporaryFolder read_only("orthix-read-only");
  const fs::path folder = read_only.path() / "orthix";
  fs::create_directories(folder);
  // Being declared after the temporary folder, the mounts are undone before that folder's own
  // destructor runs.
  const Mount bind((state.dir() + "/orthix").c_str(), folder, nullptr, MS_BIND, nullptr);
  if (!bind.mounted()) GTEST_SKIP() << "no bind mount here: " << std::strerror(bind.error());
  // Linux does not apply the read-only flag while making a bind mount, so a second call remounts
  // it. Once the bind has worked, a failure here fails the test instead of skipping it.
  const Mount ro(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
  ASSERT_TRUE(ro.mounted()) << std::strerror(ro.error());
  // Root passes ordinary permission bits, so a refusal here comes from the mount itself.
  ASSERT_NE(access(folder.c_str(), W_OK), 0) << "the folder is read-only";

  const std::string output = program_output(devices, read_only.path().string(), {"--history"}, 0);
  EXPECT_NE(output.find(", newest first: words right of the words chosen"), std::string::npos) << output;
  // One right answer out of two gives the 50 %, and wrist is the word missed once.
  EXPECT_NE(output.find("  1 of 2     50 %  seen          built-in\r\n"), std::string::npos) << output;
  EXPECT_NE(output.find("  wrist               1      0"), std::string::npos) << output;
}

TEST(HistoryFile, AFullDiskLeavesTheSessionMarkedIncomplete) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  TemporaryFolder disk("orthix-full");
  const Mount small("tmpfs", disk.path(), "tmpfs", 0, "size=1m,mode=0755");
  if (!small.mounted()) GTEST_SKIP() << "no tmpfs here: " << std::strerror(small.error());
  // The word file has its own state folder, which keeps it off the small disk that is about to be
  // filled.
  TemporaryState words_state;
  QuietDevices devices;
  const OneWordFile words(words_state);
  PtyTerminal::Options o = history_drill_options(devices, words_state, words);
  // The options were made for the other state folder, so the entry is changed in place to send
  // only the history to the small disk.
  for (auto& [name, value] : o.environment)
    if (name == "XDG_STATE_HOME") value = disk.path().string();
  const std::string history = (disk.path() / "orthix" / "history.sqlite").string();

  HistoryDrill d(o);
  d.begin(3);
  d.answer("knight");
  // The first answer is in the file; then the disk fills up.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto kept = read_history(history);
  // Until the program has made the file, reading may give an error text instead of rows, so both
  // that and an empty history mean waiting on. The time limit leaves the loop to the checks below,
  // which then fail.
  while ((!std::holds_alternative<HistoryRows>(kept) || std::get<HistoryRows>(kept).answers.empty()) &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kept = read_history(history);
  }
  ASSERT_TRUE(std::holds_alternative<HistoryRows>(kept));
  ASSERT_EQ(std::get<HistoryRows>(kept).answers.size(), 1u);
  {
    std::ofstream filler(disk.path() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    // Without the flush the stream would buffer the block and the full disk would show up late.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  {
    std::ofstream crumbs(disk.path() / "crumbs", std::ios::binary);
    // Single bytes use up what is left where a whole block no longer fits.
    while (crumbs.put('c') && crumbs.flush()) {
    }
  }
  d.go_on();
  d.answer("nite");
  d.go_on();
  d.answer("knigt");
  d.terminal().signal(SIGTERM);
  EXPECT_EQ(d.terminal().wait_exit(10), 128 + SIGTERM);
  d.terminal().drain_for(0.2);
  // The two lost answers are nite and knigt; knight was in the file before the disk filled up.
  EXPECT_EQ(printed_after_restore(d.terminal()),
            "orthix: the history could not keep 2 answers: " + history + ": database or disk is full\r\n");

  // Space is freed before the program runs again, so the history is read on a disk with room.
  fs::remove(disk.path() / "filler");
  fs::remove(disk.path() / "crumbs");
  const std::string output = program_output(devices, disk.path().string(), {"--history"}, 0);
  // The 3 is the number of words the session was begun with, as only one answer was kept: 1 of 3
  // is shown as 33 %.
  EXPECT_NE(output.find("  1 of 3     33 %  seen          " + fs::path(words.path()).filename().string() +
                        "  (incomplete)\r\n"),
            std::string::npos)
      << output;
  const auto rows = read_history(history);
  ASSERT_TRUE(std::holds_alternative<HistoryRows>(rows));
  ASSERT_EQ(std::get<HistoryRows>(rows).sessions.size(), 1u);
  // The mark is checked in the stored row as well as in the printed text.
  EXPECT_TRUE(std::get<HistoryRows>(rows).sessions[0].incomplete);
}

}  // namespace
}  // namespace orthix::testing
