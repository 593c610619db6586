// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The PC colours in the terminal's colour numbers.
#include "platform/terminal/model/pc_palette.h"

#include <gtest/gtest.h>

namespace orthix {
namespace {

TEST(PcPalette, TheSixteenColoursAsThePcShowsThem) {
  EXPECT_EQ(pc_rgb(1), (Rgb{0x00, 0x00, 0xAA}));   // blue
  EXPECT_EQ(pc_rgb(6), (Rgb{0xAA, 0x55, 0x00}));   // brown, not dark yellow
  EXPECT_EQ(pc_rgb(7), (Rgb{0xAA, 0xAA, 0xAA}));   // light grey
  EXPECT_EQ(pc_rgb(8), (Rgb{0x55, 0x55, 0x55}));   // dark grey
  EXPECT_EQ(pc_rgb(14), (Rgb{0xFF, 0xFF, 0x55}));  // yellow
}

TEST(PcPalette, Xterm256IndicesAvoidTheThemedSixteen) {
  const std::pair<int, int> expected[] = {{0, 16},  {1, 19},  {4, 124}, {6, 130},
                                          {7, 248}, {8, 240}, {11, 87}, {15, 231}};
  for (const auto& [pc, index] : expected) EXPECT_EQ(xterm256_index(pc), index) << pc;
  for (int pc = 0; pc < 16; ++pc) {
    const int index = xterm256_index(pc);
    EXPECT_GE(index, 16);
    // Nearest: no index is closer than the one chosen.
    const Rgb want = pc_rgb(pc), got = xterm256_rgb(index);
    const auto d = [&](Rgb c) {
      return (c.red - want.red) * (c.red - want.red) + (c.green - want.green) * (c.green - want.green) +
             (c.blue - want.blue) * (c.blue - want.blue);
    };
    for (int other = 16; other < 256; ++other) EXPECT_LE(d(got), d(xterm256_rgb(other))) << pc << " " << other;
  }
}

TEST(PcPalette, AnsiColoursForSmallerTerminals) {
  const std::pair<int, int> expected[] = {{0, 0}, {1, 4}, {2, 2},  {3, 6},  {4, 1},   {6, 3},
                                          {7, 7}, {8, 8}, {9, 12}, {12, 9}, {14, 11}, {15, 15}};
  for (const auto& [pc, ansi] : expected) EXPECT_EQ(ansi16_index(pc), ansi) << pc;
}

}  // namespace
}  // namespace orthix
