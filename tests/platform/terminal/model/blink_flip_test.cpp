// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A frame turned to the other blink phase in place is the frame composed in
// that phase, and only the cells that differ are handed back to draw.
#include "platform/terminal/model/blink_flip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/terminal/model/frame_diff.h"

namespace orthix {
namespace {

struct BlinkCase {
  std::string name;
  int width;  // the picture's width, 80 or 40
  int rows;   // the terminal's size
  int columns;
  std::vector<std::pair<int, int>> blinking;  // PC cells (row, column) that blink
};

void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.name; }

// The cells of a list of one-cell runs, laid end to end for comparing with
// the runs changed_runs finds.
std::vector<std::pair<int, int>> places(const std::vector<FrameRun>& runs) {
  std::vector<std::pair<int, int>> out;
  for (const FrameRun& run : runs) {
    for (std::size_t i = 0; i < run.cells.size(); ++i) out.emplace_back(run.row, run.column + static_cast<int>(i));
  }
  return out;
}

class BlinkFlip : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkFlip, GivesTheFrameOfTheOtherPhaseAndOnlyTheCellsThatChanged) {
  const BlinkCase& c = GetParam();
  Picture picture{};
  picture.width = c.width;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= c.width; ++column) {
      picture.cell(row, column) = Cell::make(static_cast<std::uint8_t>('A' + (row + column) % 26), 7, 1, false);
    }
  }
  for (const auto& [row, column] : c.blinking) picture.cell(row, column) = Cell::make('Q', 14, 3, true);
  picture.cell(kRows, c.width) = Cell::make(' ', 14, 3, true);  // a blinking space: the same in both phases

  const TerminalFrame on = compose_frame(picture, c.rows, c.columns, true);
  const TerminalFrame off = compose_frame(picture, c.rows, c.columns, false);
  TerminalFrame frame = on;
  const std::vector<FrameRun> to_off = flip_blink_phase(frame, false);
  EXPECT_EQ(frame.cells, off.cells);
  EXPECT_EQ(places(to_off), places(changed_runs(on, off)));
  // A letter's doubled cell has the letter on its first column and a space
  // on its second, so one terminal cell a blinking letter changes.
  EXPECT_EQ(to_off.size(), c.blinking.size());
  for (const FrameRun& run : to_off) EXPECT_EQ(run.cells, (std::vector<TerminalCell>{{U' ', 14, 3}}));

  const std::vector<FrameRun> to_on = flip_blink_phase(frame, true);
  EXPECT_EQ(frame.cells, on.cells);
  EXPECT_EQ(places(to_on), places(changed_runs(off, on)));
  EXPECT_TRUE(flip_blink_phase(frame, true).empty()) << "a phase already shown changes nothing";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pictures, BlinkFlip,
    ::testing::Values(
        BlinkCase{"MenuHighlight", 80, 25, 80, {{10, 23}, {10, 24}, {10, 58}}},
        BlinkCase{"Centred", 80, 30, 101, {{1, 1}, {25, 79}}},
        BlinkCase{"FortyColumns", 40, 25, 80, {{12, 10}, {12, 11}, {25, 39}}},
        BlinkCase{"NoneBlinking", 80, 25, 80, {}}),
    [](const auto& param_info) { return param_info.param.name; });
// clang-format on

TEST(BlinkFlipSmallTerminal, TheNoticeDoesNotBlink) {
  Picture picture{};
  picture.cell(1, 1) = Cell::make('Q', 14, 3, true);
  TerminalFrame notice = compose_frame(picture, 20, 60, true);
  const std::vector<TerminalCell> before = notice.cells;
  EXPECT_TRUE(flip_blink_phase(notice, false).empty());
  EXPECT_EQ(notice.cells, before);
}

}  // namespace
}  // namespace orthix
