// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program with an own word file in a real terminal: one of the
// file's words is flashed; a bad file is refused in one line, with status 2,
// before the terminal is touched.
#include <sys/stat.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/platform/support/one_word_session.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

// A word file of its own, removed at the end.
class WordFile {
 public:
  explicit WordFile(const std::string& text)
      : path_(fs::temp_directory_path() / ("orthix-words-" + std::to_string(getpid()) + ".txt")) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~WordFile() { fs::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

PtyTerminal::Options with_words(const QuietDevices& devices, const std::string& path) {
  PtyTerminal::Options o = devices.options();
  o.arguments = {"--words", path};
  return o;
}

TEST(OwnWords, TheDrillFlashesAWordOfTheFile) {
  const WordFile file("# two words\nknight\r\nwrist\r\n");
  QuietDevices devices;
  PtyTerminal t(with_words(devices, file.path()));
  ScreenHistory history(t, {12});
  ASSERT_NO_FATAL_FAILURE(begin_one_word_session(t));
  std::optional<ShownWord> word;
  ASSERT_TRUE(t.wait_for(
      [&] { return history.seen(12, [&](const RowCells& r) { return (word = word_in_bar(r)).has_value(); }); }, 15.0))
      << "no word flashed";
  EXPECT_TRUE(word->letters == "knight" || word->letters == "wrist") << word->letters;
  EXPECT_EQ(word->column, word->letters == "knight" ? 17 : 18);
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 128 + SIGTERM);
}

TEST(OwnWords, ABadFileIsRefusedInOneLineBeforeTheTerminalIsTouched) {
  const WordFile file("cat\nna\xC3\xAFve!\n");
  QuietDevices devices;
  PtyTerminal t(with_words(devices, file.path()));
  EXPECT_EQ(t.wait_exit(), 2);
  t.drain_for(0.2);
  EXPECT_EQ(t.transcript(),
            "orthix: " + file.path() +
                ":2: \"na\xC3\xAFve!\" contains \"!\", which is not a letter, apostrophe, hyphen or blank\r\n");
  EXPECT_FALSE(t.alternate_screen());
  termios modes{};
  ASSERT_EQ(tcgetattr(t.master_fd(), &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ECHO, 0u);
}

// A name that is no regular file: the program's one line, status 2, at once.
void expect_refused_at_once(const std::string& path, const std::string& kind) {
  QuietDevices devices;
  const auto start = std::chrono::steady_clock::now();
  PtyTerminal t(with_words(devices, path));
  EXPECT_EQ(t.wait_exit(5), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "not read until it ends";
  t.drain_for(0.1);
  EXPECT_EQ(t.transcript(), "orthix: " + path + ": is " + kind + ", not a word file\r\n");
}

TEST(OwnWords, AFifoIsRefusedRatherThanReadUntilItEnds) {
  TemporaryFolder folder("orthix-fifo");
  const std::string fifo = (folder.path() / "words").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  expect_refused_at_once(fifo, "a FIFO");
}

TEST(OwnWords, ATerminalIsRefusedRatherThanReadUntilItEnds) {
  expect_refused_at_once("/dev/tty", "a device or terminal");
}

}  // namespace
}  // namespace orthix::testing
