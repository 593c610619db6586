// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Drilling a one-word file with a history (see history_drill.h).
#include "tests/platform/support/history_drill.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "platform/history/sqlite_history.h"
#include "tests/platform/support/screen_look.h"

namespace orthix::testing {
namespace {

constexpr const char* kLegend = " [Q]= Quit    [Any Other Key]= Continue ";
constexpr const char* kTypePrompt = " Type in word and press [ENTER] ";

}  // namespace

// The unnamed stream is destroyed at the end of its statement, so the word is written and the file
// closed before chmod runs. Mode 0644 whatever the umask lets the program read the list when it
// runs as nobody.
OneWordFile::OneWordFile(const TemporaryState& state) : path_(state.dir() + "/knight.txt") {
  std::ofstream(path_) << "knight\n";
  chmod(path_.c_str(), 0644);
}

PtyTerminal::Options history_drill_options(const QuietDevices& devices, const TemporaryState& state,
                                           const OneWordFile& words, bool unprivileged) {
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = {"--words", words.path()};
  // Only root can change ids, so other users run the binary directly. The inserted arguments go in
  // front, giving setpriv its options, then ORTHIX_BINARY, then --words and the path for that
  // binary.
  if (unprivileged && geteuid() == 0) {
    o.program = "/usr/bin/setpriv";
    o.arguments.insert(o.arguments.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", ORTHIX_BINARY});
  }
  return o;
}

void HistoryDrill::begin(int count) {
  ASSERT_TRUE(t_.wait_for_text(" Press Any Key. . . ", 10.0));
  t_.send(" ");
  ASSERT_TRUE(shows_screen(t_, {{3, 30, " O-r-t-h-i - X  1.2 ", kYellow, kBlack}}));
  t_.send("1\r");
  ASSERT_TRUE(shows_screen(t_, {{12, 15, "How many words do you want to do? (1 - 100): ", kWhite, kBlue}}));
  t_.send(std::to_string(count) + "\r");
}

// The verdict expected is an exact comparison with "knight", so "Knight" or an empty entry waits
// for the Incorrect screen. A failed ASSERT leaves only this helper; the calling test runs on.
void HistoryDrill::answer(const std::string& entry) {
  ASSERT_TRUE(t_.wait_for([&] { return t_.pc_text(25, 5, 36, 40) == kTypePrompt; }, 15.0)) << "no entry prompt";
  t_.send(entry + "\r");
  const bool right = entry == "knight";
  ASSERT_TRUE(t_.wait_for([&] { return t_.pc_text(25, 1, 40, 40) == kLegend; }, 10.0)) << "no judged screen";
  if (right) {
    EXPECT_EQ(t_.pc_text(12, 12, 29, 40), "    Very good!    ");
  } else {
    EXPECT_EQ(t_.pc_text(5, 5, 27, 40), "Incorrect! Should be...");
    EXPECT_EQ(t_.pc_text(10, 15, 20, 40), "knight");
  }
}

void HistoryDrill::to_results() {
  go_on();
  ASSERT_TRUE(t_.wait_for([&] { return t_.shows(" You got ") && t_.shows("Quit"); }, 10.0)) << "no results screen";
}

HistoryRows read_back(const TemporaryState& state) {
  auto rows = read_history(state.history_file());
  if (const auto* why = std::get_if<std::string>(&rows)) ADD_FAILURE() << *why;
  // After a read failure callers get empty rows, so their later checks still run.
  return std::get_if<HistoryRows>(&rows) != nullptr ? std::get<HistoryRows>(rows) : HistoryRows{};
}

std::vector<std::pair<std::string, bool>> answers_of(const HistoryRows& rows, std::int64_t session) {
  std::vector<std::pair<std::string, bool>> out;
  for (const AnswerRow& a : rows.answers)
    if (a.session_id == session) {
      EXPECT_EQ(a.word, "knight");
      out.emplace_back(a.typed, a.right);
    }
  return out;
}

std::string after_restore(const PtyTerminal& t) {
  const std::string& all = t.transcript();
  // The last leave sequence counts, and 8 is its length in bytes, ESC included. Without one the
  // whole transcript is returned.
  const std::size_t left = all.rfind("\x1b[?1049l");
  return left == std::string::npos ? all : all.substr(left + 8);
}

std::string printed_after_restore(const PtyTerminal& t) {
  const std::string all = after_restore(t);
  std::string text;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A control sequence runs to its first byte from @ to ~. For ESC [ 0 m the inner loop stops on
    // m and the for loop steps past it.
    if (all[i] == '\x1b' && i + 1 < all.size() && all[i + 1] == '[') {
      i += 2;
      while (i < all.size() && !(all[i] >= '@' && all[i] <= '~')) ++i;
    } else if (all[i] == '\x1b') {
      // Any other escape is taken as two bytes, ESC and the one after it.
      ++i;
    } else if (all[i] != '\r' || (i + 1 < all.size() && all[i + 1] == '\n')) {
      // A carriage return gets here only before a newline: "a\rb\r\n" becomes "ab\r\n".
      text += all[i];
    }
  }
  return text;
}

}  // namespace orthix::testing
