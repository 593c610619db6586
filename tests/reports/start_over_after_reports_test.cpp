// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A whole run: options changed, a session with two missed words, the
// printout and the screen listing, then "Start Over" back to a main menu
// with everything reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

TEST(StartOverAfterReports, LeadsToAMainMenuWithEverythingReset) {
  ProgramHarness h;
  h.host.status_byte = 223;
  h.host.type(" ");                   // title screen
  h.host.type("2\r2\rx");             // sound off, and its notice
  h.host.type("3\r7\r");              // speed 7
  h.host.type("\r2\r");               // Begin, two words
  h.host.type("zzzz\rx");             // first word wrong, continue
  h.host.type("zzzz\rx");             // second word wrong, continue
  h.host.type("1\r\r");               // print the missed words
  h.host.type("2\r ");                // list them on the screen
  h.host.type("3\r");                 // start over
  EXPECT_FALSE(h.run().has_value());  // stopped at the main menu, waiting
  EXPECT_EQ(h.host.keys_left(), 0u);

  ASSERT_EQ(h.host.printouts.size(), 1u);
  const std::string& report = h.host.printouts[0];
  std::vector<std::string> line;
  for (std::size_t start = 0, end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
    line.push_back(report.substr(start, end - start));
  ASSERT_EQ(line.size(), 59u);
  EXPECT_EQ(line[3], std::string(34, ' ') + " You got  0 ");
  EXPECT_EQ(line[4], std::string(31, ' ') + "correct out of  2 ");
  // Both missed words, in columns 15 and 57; the slots after them are empty.
  ASSERT_GT(line[10].size(), 56u);
  EXPECT_NE(line[10][14], ' ');
  EXPECT_NE(line[10][56], ' ');
  EXPECT_EQ(line[12], std::string(56, ' '));

  // The main menu, drawn anew after the reset.
  EXPECT_EQ(h.text(3, 30, 49), " O-r-t-h-i - X  1.2 ");
  EXPECT_EQ(h.row(1), std::string(80, '\xDB'));
  EXPECT_EQ(h.console.screen().width(), 80);

  const ProgramRecord fresh{};
  EXPECT_EQ(h.state.session.score, 0);
  EXPECT_EQ(h.state.session.word_count, 0);
  EXPECT_EQ(h.state.session.missed_count, 0);
  EXPECT_EQ(h.state.session.missed_words, fresh.session.missed_words);
  EXPECT_EQ(h.drill().word_table(), WordTable{});
  EXPECT_EQ(h.state.session.last_missed_word, "");
  EXPECT_EQ(h.state.settings.speed, 50);
  EXPECT_EQ(h.state.settings.sound_off, 0);
}

}  // namespace
}  // namespace orthix
