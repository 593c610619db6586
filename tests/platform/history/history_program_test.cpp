// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program keeping its history in a real terminal: a session killed
// midway keeps every answer judged before, two programs at once lose
// nothing, and a folder it cannot write or a damaged file leave the drill
// unchanged with one line after the terminal is given back.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/history/sqlite_history.h"
#include "tests/platform/support/history_drill.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

using Drill = HistoryDrill;

// By default the program runs as whoever runs the test; only the read-only folder test asks for
// `unprivileged`.
PtyTerminal::Options drill_options(const QuietDevices& devices, const TemporaryState& state, const OneWordFile& words,
                                   bool unprivileged = false) {
  return history_drill_options(devices, state, words, unprivileged);
}

TEST(HistoryProgram, AKilledSessionKeepsEveryAnswerJudgedBefore) {
  TemporaryState state;
  QuietDevices devices;
  const OneWordFile words(state);
  Drill d(drill_options(devices, state, words));
  // Five words are chosen and two answered, so the `word_count` of 5 read back below is the number
  // chosen, not the number of rows.
  d.begin(5);
  d.answer("knight");
  d.go_on();
  d.answer("night");
  // SIGKILL cannot be caught, so the program gets no chance to write or close anything now: what
  // is read back was already in the file. The exit status is 128 + 9 = 137.
  d.terminal().signal(SIGKILL);
  EXPECT_EQ(d.terminal().wait_exit(), 128 + SIGKILL);

  const HistoryRows rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(rows.sessions[0].word_count, 5);
  EXPECT_EQ(rows.sessions[0].list_name, words.path());
  EXPECT_EQ(answers_of(rows, rows.sessions[0].id),
            (std::vector<std::pair<std::string, bool>>{{"knight", true}, {"night", false}}));
  struct stat file {};
  ASSERT_EQ(stat(state.history_file().c_str(), &file), 0);
  // The mask drops the file type bits that `st_mode` also carries, leaving the permissions alone
  // to compare.
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((state.dir() + "/orthix").c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0700u);
}

TEST(HistoryProgram, TwoProgramsRecordingAtOnceLoseNothing) {
  TemporaryState state;
  QuietDevices devices;
  const OneWordFile words(state);
  Drill a(drill_options(devices, state, words));
  Drill b(drill_options(devices, state, words));
  a.begin(3);
  b.begin(3);
  // At each position one list is right where the other is wrong, so an answer filed under the
  // other program's session would show.
  const std::vector<std::string> entries_a = {"knight", "nite", "knight"};
  const std::vector<std::string> entries_b = {"kniht", "knight", "knigth"};
  // Both sessions stay open while the answers alternate, so the two processes take turns at
  // writing to one history file.
  for (std::size_t i = 0; i < 3; ++i) {
    a.answer(entries_a[i]);
    b.answer(entries_b[i]);
    a.go_on();
    b.go_on();
  }
  for (Drill* d : {&a, &b}) {
    d->terminal().signal(SIGTERM);
    EXPECT_EQ(d->terminal().wait_exit(), 128 + SIGTERM);
    EXPECT_EQ(after_restore(d->terminal()).find("orthix:"), std::string::npos) << after_restore(d->terminal());
  }
  const HistoryRows rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 2u);
  std::vector<std::vector<std::pair<std::string, bool>>> sessions;
  for (const SessionRow& s : rows.sessions) sessions.push_back(answers_of(rows, s.id));
  const std::vector<std::pair<std::string, bool>> kept_a = {{"knight", true}, {"nite", false}, {"knight", true}};
  const std::vector<std::pair<std::string, bool>> kept_b = {{"kniht", false}, {"knight", true}, {"knigth", false}};
  // Either program may have its session listed first, so both orders pass, but each session must
  // hold its own three answers in the order typed.
  EXPECT_TRUE((sessions[0] == kept_a && sessions[1] == kept_b) || (sessions[0] == kept_b && sessions[1] == kept_a));
}

// The drill goes on unchanged where the history cannot be kept, and one
// line after the terminal is given back says why.
void expect_unchanged_drill_and_one_line(PtyTerminal::Options options, const std::string& line) {
  Drill d(std::move(options));
  // Two words, one right and one wrong, and both count as lost: hence the "2 answers" in the lines
  // the callers expect.
  d.begin(2);
  d.answer("knight");
  d.go_on();
  d.answer("knite");
  d.terminal().signal(SIGTERM);
  EXPECT_EQ(d.terminal().wait_exit(), 128 + SIGTERM);
  d.terminal().drain_for(0.2);
  const std::string after = after_restore(d.terminal());
  // The sizes are unsigned: with less text than `line` the subtraction below would wrap round and
  // `substr` would throw. A failed ASSERT leaves only this helper, so the caller's own checks
  // still run.
  ASSERT_GE(after.size(), line.size()) << after;
  EXPECT_EQ(after.substr(after.size() - line.size()), line) << "the last thing written";
  // `find` gives the first match, so a match where the last line starts rules out an earlier one:
  // with 100 characters printed and a line of 60, it must be at 40.
  EXPECT_EQ(after.find("orthix:"), after.size() - line.size()) << "one line only: " << after;
  EXPECT_EQ(d.terminal().transcript().find("orthix:"), d.terminal().transcript().size() - line.size())
      << "nothing said while the drill ran";
}

TEST(HistoryProgram, AReadOnlyFolderGivesOneLineAfterExit) {
  TemporaryState state;
  QuietDevices devices;
  const OneWordFile words(state);
  const std::string folder = state.dir() + "/orthix";
  ASSERT_EQ(mkdir(folder.c_str(), 0555), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  // The user's own folder, which the user cannot write.
  if (geteuid() == 0) {
    // Left as root's, the folder would be refused for its owner before its mode mattered, with a
    // different line.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  }
  // Run unprivileged because root is not held back by the 0555 mode and could make the file.
  expect_unchanged_drill_and_one_line(drill_options(devices, state, words, true),
                                      "orthix: the history could not keep 2 answers: cannot make " +
                                          state.history_file() + ": Permission denied\r\n");
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(HistoryProgram, ADamagedFileGivesOneLineAfterExitAndIsLeftByteForByte) {
  TemporaryState state;
  QuietDevices devices;
  const OneWordFile words(state);
  fs::create_directories(state.dir() + "/orthix");
  std::string garbage;
  // The same bytes on every run: 13, 252, 235 and so on. As 7919 is odd, each 256 steps pass
  // through every byte value once. The start does not match SQLite's file header, hence "file is
  // not a database".
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  // The unnamed stream is closed at the end of this statement, so all the bytes are in the file
  // before the program starts.
  std::ofstream(state.history_file(), std::ios::binary) << garbage;
  expect_unchanged_drill_and_one_line(drill_options(devices, state, words),
                                      "orthix: the history could not keep 2 answers: " + state.history_file() +
                                          ": file is not a database\r\n");
  EXPECT_EQ(file_bytes(state.history_file()), garbage);
  // The one entry is the damaged file itself; SQLite would put a journal or log in the same
  // folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(state.dir() + "/orthix"), fs::directory_iterator()), 1)
      << "no journal or log files beside it";
}

}  // namespace
}  // namespace orthix::testing
