// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer line: CR LF ends, zones, tabs, and no pending wrap.
#include "console/printer_channel.h"

#include <gtest/gtest.h>

namespace orthix {
namespace {

TEST(PrinterChannel, PairLineOfTheReport) {
  PrinterChannel p;
  p.write_zoned("");
  p.write_zoned("zeppelin");
  p.write_zoned("");
  p.write_zoned("");
  p.write_line("cow");
  EXPECT_EQ(p.take_printout(), std::string(14, ' ') + "zeppelin" + std::string(34, ' ') + "cow\r\n");
  EXPECT_EQ(p.column(), 1);
  for (int i = 0; i < 3; ++i) p.write_zoned("");
  p.write_zoned("");
  p.write_line("");
  EXPECT_EQ(p.take_printout(), std::string(56, ' ') + "\r\n");
}

TEST(PrinterChannel, TabsAndNumbersAsOnTheScreen) {
  PrinterChannel p;
  p.tab_to(35);
  p.write_text(" You got ");
  p.write_number(0);
  p.end_line();
  EXPECT_EQ(p.take_printout(), std::string(34, ' ') + " You got  0 \r\n");
}

TEST(PrinterChannel, LineEndSentRightAfterThe80thCharacter) {
  PrinterChannel p;
  p.write_text(std::string(80, 'x'));
  EXPECT_EQ(p.column(), 1);
  p.write_text("y");
  EXPECT_EQ(p.take_printout(), std::string(80, 'x') + "\r\ny");
  p.tab_to(10);
  p.write_text(std::string(75, 'z'));  // does not fit from column 10
  const std::string out = p.take_printout();
  EXPECT_EQ(out.substr(0, 10), std::string(8, ' ') + "\r\n");
  EXPECT_EQ(out.substr(10), std::string(75, 'z'));
}

TEST(PrinterChannel, ZoneFromColumn57EndsTheLine) {
  PrinterChannel p;
  p.tab_to(57);
  p.write_zoned("");
  EXPECT_EQ(p.take_printout(), std::string(56, ' ') + "\r\n");
}

}  // namespace
}  // namespace orthix
