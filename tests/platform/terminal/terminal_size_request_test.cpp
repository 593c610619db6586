// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built orthix asking a terminal smaller than the PC screen to grow
// (CSI 8 ; rows ; columns t): a terminal that honours it grows before the
// first picture, so the title is drawn instead of the notice, and has its
// own size back at the end unless the user resized it meanwhile; one that
// does not honour it shows the notice as ever; one large enough is asked
// nothing.
#include <signal.h>
#include <sys/ioctl.h>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <utility>

#include "tests/platform/support/pty_terminal.h"

namespace orthix::testing {
namespace {

constexpr const char* kTitlePrompt = " Press Any Key. . . ";
constexpr const char* kNotice = "Please enlarge it.";

// The size the pseudo-terminal has, as the program reads it.
std::pair<int, int> pty_size(const PtyTerminal& t) {
  winsize size{};
  ioctl(t.master_fd(), TIOCGWINSZ, &size);
  return {size.ws_row, size.ws_col};
}

// The size requests among the bytes written (not a cursor move to row 8).
std::size_t requests_in(const std::string& transcript) {
  static const std::regex request("\x1b\\[8;[0-9]+;[0-9]+t");
  return static_cast<std::size_t>(
      std::distance(std::sregex_iterator(transcript.begin(), transcript.end(), request), std::sregex_iterator()));
}

struct GrowCase {
  const char* name;
  std::pair<int, int> start;  // rows, columns
  std::string request;        // what the program asks for
  std::pair<int, int> grown;
  // A case prints as its name, not its bytes.
  friend void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.name; }
};

class TerminalThatGrows : public ::testing::TestWithParam<GrowCase> {};

TEST_P(TerminalThatGrows, GrowsBeforeTheTitleAndHasItsSizeBackAtTheEnd) {
  const GrowCase& c = GetParam();
  PtyTerminal::Options o;
  o.rows = c.start.first;
  o.columns = c.start.second;
  o.honours_size_requests = true;
  PtyTerminal t(o);
  ASSERT_TRUE(t.wait_for_text(kTitlePrompt, 10)) << t.row_text(12);
  EXPECT_EQ(pty_size(t), c.grown);
  EXPECT_FALSE(t.shows(kNotice));
  EXPECT_NE(t.transcript().find(c.request), std::string::npos);
  // The title's frame where the 80 x 25 picture stands centred.
  EXPECT_EQ(t.pc_cell(2, 25).glyph, U'╓');

  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
  EXPECT_EQ(pty_size(t), c.start) << "the size it had before";
  EXPECT_EQ(requests_in(t.transcript()), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalThatGrows,
                         ::testing::Values(GrowCase{"OneRowShort", {24, 80}, "\x1b[8;25;80t", {25, 80}},
                                           GrowCase{"NarrowAndTall", {30, 60}, "\x1b[8;30;80t", {30, 80}},
                                           GrowCase{"WideAndLow", {20, 100}, "\x1b[8;25;100t", {25, 100}}),
                         [](const ::testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.name); });

TEST(TerminalSizeRequest, ATerminalResizedByTheUserKeepsThatSizeAtTheEnd) {
  PtyTerminal::Options o;
  o.rows = 24;
  o.honours_size_requests = true;
  PtyTerminal t(o);
  ASSERT_TRUE(t.wait_for_text(kTitlePrompt, 10));
  t.resize(30, 90);
  ASSERT_TRUE(t.wait_for([&] { return t.pc_cell(2, 25).glyph == U'╓'; }));
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
  EXPECT_EQ(pty_size(t), (std::pair{30, 90}));
  EXPECT_EQ(requests_in(t.transcript()), 1u) << "nothing asked at the end";
}

TEST(TerminalSizeRequest, ATerminalThatDoesNotGrowShowsTheNotice) {
  PtyTerminal::Options o;
  o.rows = 24;
  PtyTerminal t(o);
  ASSERT_TRUE(t.wait_for([&] { return t.shows(kNotice) && t.shows("80 × 24"); }, 10));
  EXPECT_NE(t.transcript().find("\x1b[8;25;80t"), std::string::npos) << "asked";
  EXPECT_FALSE(t.shows(kTitlePrompt));
  // Enlarged by hand, the title comes as ever.
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for_text(kTitlePrompt));
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
  EXPECT_EQ(requests_in(t.transcript()), 1u) << "no size to give back";
  EXPECT_EQ(pty_size(t), (std::pair{25, 80}));
}

TEST(TerminalSizeRequest, ATerminalLargeEnoughIsAskedNothing) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for_text(kTitlePrompt, 10));
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
  EXPECT_EQ(requests_in(t.transcript()), 0u);
}

}  // namespace
}  // namespace orthix::testing
