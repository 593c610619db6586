// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A whole session in the built program's window, driven by keys pressed
// through the X server: the count prompt, the 40-column word on view, its
// judgement, the results and the listing of the missed words, each equal to
// the headless host's picture drawn with the same font; closing the window
// afterwards ends the program as a closed terminal does, with every judged
// answer in the history, as the program's own --history --csv reads it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/word_file.h"
#include "console/page.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_state.h"
#include "tests/platform/support/window_look.h"
#include "tests/platform/support/xvfb_display.h"
#include "tests/support/page_text.h"

namespace orthix {
namespace {

using testing::headless_run;
using testing::HeadlessRun;
using testing::keys_typed;
using testing::QuietDevices;
using testing::TemporaryState;
using testing::window_environment;
using testing::WindowLook;
using testing::XvfbDisplay;

// The last picture the headless run showed with the word in the bar of row
// 12 on the 40-column screen and "Word #n" above it: the word on view.
std::optional<Picture> word_on_view(const HeadlessRun& run, const std::string& word, int number) {
  const std::string heading = "Word # " + std::to_string(number) + " ";
  for (auto it = run.shown.rbegin(); it != run.shown.rend(); ++it) {
    if (it->width == 40 && it->text(12, 10, 29).find(word) != std::string::npos &&
        it->text(5, 16, 15 + static_cast<int>(heading.size())) == heading)
      return Picture(*it);
  }
  return std::nullopt;
}

// What a program started with these arguments and surroundings, without a
// terminal, writes on its standard output; its exit status beside it.
std::pair<int, std::string> output_of(const std::vector<std::string>& arguments, const std::vector<std::string>& env) {
  int fds[2];
  if (pipe(fds) != 0) return {-1, ""};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> argv_text{ORTHIX_BINARY};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = env;
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  if (error != 0) return {-1, out};
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The CSV's lines, each split at its commas (the fields here hold none).
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST(WindowSession, KeysThroughTheXServerDriveAWholeSessionAndClosingKeepsEveryAnswer) {
  QuietDevices quiet;
  const TemporaryState state;
  // One word in the list, so both passes ask it.
  const std::string words = state.dir() + "/knight.txt";
  std::ofstream(words) << "knight\n";
  auto loaded = load_word_file(words, utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<LoadedWordFile>(loaded)) << std::get<std::string>(loaded);
  const OwnWordList own = std::get<LoadedWordFile>(loaded).list;

  std::vector<std::string> env = window_environment(quiet);
  env.push_back("XDG_STATE_HOME=" + state.dir());
  XvfbDisplay x;
  XvfbDisplay::Program program = x.start({"--window", "--words", words}, env);
  ASSERT_TRUE(x.wait_for_window(15));

  // Each step: what is typed, as the keys of an X keyboard, and what the
  // window shows then: the headless program's picture after the same keys,
  // at its wait for the next key or, for a word, while it is on view.
  struct Step {
    const char* what;
    std::string typed;
    int word_number = 0;  // the word on view of this pass, not the next key's wait
  };
  const std::vector<Step> steps = {
      {"the main menu", " "},
      {"the count prompt", "\r"},
      {"the first word on view", "2\r", 1},
      {"the right answer judged", "knight\r"},
      {"the second word on view", " ", 2},
      {"the wrong answer judged", "zzzz\r"},
      {"the results", " "},
      {"the missed words listed", "2\r"},
      {"the results again", " "},
  };
  std::string typed;
  for (const Step& step : steps) {
    typed += step.typed;
    const HeadlessRun run = headless_run(keys_typed(typed), own);
    std::optional<Picture> expected = run.last;
    if (step.word_number != 0) expected = word_on_view(run, "knight", step.word_number);
    ASSERT_TRUE(expected.has_value()) << step.what << " is not drawn headless";
    WindowLook look(*expected);
    x.type_text(step.typed);
    ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return look.shown_by(i); }, 15))
        << step.what << " after " << typed.size() << " keys";
  }
  // What the window showed was the session as it should be: one right of
  // two, and the wrong one listed.
  const auto shows_text = [](const Picture& p, const std::string& text) {
    for (int row = 1; row <= kRows; ++row)
      if (testing::page_text(p, row, 1, p.width).find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(shows_text(headless_run(keys_typed(" \r2\rknight\r zzzz\r "), own).last, " You got  1 "));
  const Picture listing = headless_run(keys_typed(" \r2\rknight\r zzzz\r 2\r"), own).last;
  EXPECT_TRUE(shows_text(listing, "Words you missed were..."));
  EXPECT_TRUE(shows_text(listing, "knight"));

  x.close_window();
  EXPECT_EQ(program.wait_exit(10), 129);

  const auto [status, csv] = output_of({"--history", "--csv"}, env);
  EXPECT_EQ(status, 0);
  const std::vector<std::vector<std::string>> rows = csv_rows(csv);
  ASSERT_EQ(rows.size(), 3u) << csv;
  ASSERT_GE(rows[0].size(), 10u);
  EXPECT_EQ(rows[0][6], "word");
  for (std::size_t i = 1; i < rows.size(); ++i) ASSERT_EQ(rows[i].size(), rows[0].size()) << csv;
  EXPECT_EQ(rows[1][0], rows[2][0]) << "one session";
  EXPECT_EQ(rows[1][4], "2") << "of two words";
  EXPECT_EQ((std::vector<std::string>{rows[1][6], rows[1][7], rows[1][8]}),
            (std::vector<std::string>{"knight", "knight", "1"}));
  EXPECT_EQ((std::vector<std::string>{rows[2][6], rows[2][7], rows[2][8]}),
            (std::vector<std::string>{"knight", "zzzz", "0"}));
}

}  // namespace
}  // namespace orthix
