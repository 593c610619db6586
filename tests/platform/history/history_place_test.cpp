// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history made safely, by the built program run as an ordinary user
// (nobody, through setpriv, when the test runs as root): a link where the
// file or its folder should be is not followed, another program's database
// and another user's folder are left alone, each with one line after exit
// and the other files byte for byte as they were; modes wider than the
// owner's are narrowed to 0700 and 0600.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/support/history_drill.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

bool as_root() { return geteuid() == 0; }

// Owned by the user the program runs as.
void give_to_user(const fs::path& path) {
  if (as_root()) {
    ASSERT_EQ(lchown(path.c_str(), kUnprivilegedId, kUnprivilegedId), 0) << path;
  }
}

mode_t mode_of(const fs::path& path) {
  struct stat about {};
  return lstat(path.c_str(), &about) == 0 ? about.st_mode & 07777 : 0;
}

class HistoryPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override { give_to_user(state_.dir()); }

  fs::path folder() const { return fs::path(state_.dir()) / "orthix"; }
  fs::path file() const { return state_.history_file(); }

  // The user's own history folder, as a first run would have made it.
  void make_folder(mode_t mode = 0700) {
    ASSERT_EQ(mkdir(folder().c_str(), mode), 0);
    ASSERT_EQ(chmod(folder().c_str(), mode), 0);
    give_to_user(folder());
  }

  // A session of one answer, ended by SIGTERM; what was printed after.
  std::string one_answer() {
    HistoryDrill d(history_drill_options(devices_, state_, words_, true));
    d.begin(1);
    d.answer("knight");
    d.terminal().signal(SIGTERM);
    EXPECT_EQ(d.terminal().wait_exit(10), 128 + SIGTERM);
    d.terminal().drain_for(0.2);
    return printed_after_restore(d.terminal());
  }

  std::string refused(const std::string& why) { return "orthix: the history could not keep 1 answer: " + why + "\r\n"; }

  TemporaryState state_;
  QuietDevices devices_;
  const OneWordFile words_{state_};
  TemporaryFolder elsewhere_{"orthix-elsewhere"};
};

TEST_F(HistoryPlaceTest, ADanglingLinkHasNoTargetMade) {
  make_folder();
  give_to_user(elsewhere_.path());
  const fs::path target = elsewhere_.path() / "made.sqlite";
  fs::create_symlink(target, file());
  EXPECT_EQ(one_answer(), refused(file().string() + " is a symbolic link: the history is not written through it"));
  EXPECT_FALSE(fs::exists(target)) << "the link's target was made";
  EXPECT_EQ(fs::read_symlink(file()), target);
}

// Another database of the user's: a table of notes.
fs::path other_database(const fs::path& where) {
  const fs::path db = where / "notes.sqlite";
  const std::string make = "sqlite3 '" + db.string() +
                           "' \"CREATE TABLE notes(text); INSERT INTO notes VALUES('mine');\"";
  EXPECT_EQ(std::system(make.c_str()), 0);
  return db;
}

TEST_F(HistoryPlaceTest, ALinkToAnotherDatabaseLeavesItByteForByte) {
  make_folder();
  const fs::path db = other_database(elsewhere_.path());
  give_to_user(db);
  const std::string before = file_bytes(db);
  fs::create_symlink(db, file());
  EXPECT_EQ(one_answer(), refused(file().string() + " is a symbolic link: the history is not written through it"));
  EXPECT_EQ(file_bytes(db), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere_.path()), fs::directory_iterator()), 1)
      << "no journal or log beside it";
}

TEST_F(HistoryPlaceTest, AnotherProgramsDatabaseInItsPlaceIsLeftByteForByte) {
  make_folder();
  const fs::path db = other_database(folder());
  fs::rename(db, file());
  give_to_user(file());
  const std::string before = file_bytes(file());
  EXPECT_EQ(one_answer(),
            refused(file().string() + " is another program's database, not an ORTHIX history; it is left as it is"));
  EXPECT_EQ(file_bytes(file()), before);
}

TEST_F(HistoryPlaceTest, AFolderLinkedToAnotherUsersFolderIsNotUsed) {
  if (!as_root()) GTEST_SKIP() << "needs another user: run as root";
  // Another user's (root's) folder that anyone may write.
  ASSERT_EQ(chmod(elsewhere_.path().c_str(), 0777), 0);
  fs::create_symlink(elsewhere_.path(), folder());
  EXPECT_EQ(one_answer(), refused(folder().string() + " is a symbolic link: the history is not kept through it"));
  EXPECT_TRUE(fs::is_empty(elsewhere_.path()));
  EXPECT_EQ(mode_of(elsewhere_.path()), 0777u) << "the other user's folder is left as it is";
}

TEST_F(HistoryPlaceTest, AFolderAnotherUserMadeIsNotUsed) {
  if (!as_root()) GTEST_SKIP() << "needs another user: run as root";
  // A shared state folder, and root's world-writable folder in it.
  ASSERT_EQ(chmod(state_.dir().c_str(), 01777), 0);
  ASSERT_EQ(mkdir(folder().c_str(), 0777), 0);
  ASSERT_EQ(chmod(folder().c_str(), 0777), 0);
  EXPECT_EQ(one_answer(),
            refused(folder().string() +
                    " belongs to root, not to nobody: the history is kept only in the user's own folder"));
  EXPECT_TRUE(fs::is_empty(folder()));
  EXPECT_EQ(mode_of(folder()), 0777u);
}

TEST_F(HistoryPlaceTest, WideModesAreNarrowedToTheOwnersAndTheAnswerKept) {
  make_folder(0777);
  {
    // A history from before, readable and writable by everyone.
    std::ofstream(file(), std::ios::binary).flush();
    ASSERT_EQ(chmod(file().c_str(), 0666), 0);
    give_to_user(file());
  }
  EXPECT_EQ(one_answer(), "");
  EXPECT_EQ(mode_of(folder()), 0700u);
  EXPECT_EQ(mode_of(file()), 0600u);
  const HistoryRows rows = read_back(state_);
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(answers_of(rows, rows.sessions[0].id), (std::vector<std::pair<std::string, bool>>{{"knight", true}}));
}

}  // namespace
}  // namespace orthix::testing
