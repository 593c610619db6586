// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The frame diff: from the frame the terminal shows and the next one to the
// runs of cells to draw.
#include "platform/terminal/model/frame_diff.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace orthix {
namespace {

TerminalFrame blank_frame(int rows, int columns) {
  TerminalFrame f;
  f.rows = rows;
  f.columns = columns;
  f.cells.assign(static_cast<std::size_t>(rows * columns), TerminalCell{U' ', 7, 0});
  return f;
}

struct Change {
  int row;
  int column;
  TerminalCell cell;
};

// Where a run should stand and how many cells it has; its cells are those of
// the next frame there.
struct Span {
  int row;
  int column;
  int length;
};

struct Case {
  const char* what;
  std::vector<Change> changes;  // to a 4 x 6 frame that is shown
  std::vector<Span> runs;
};

constexpr TerminalCell kA{U'A', 15, 1};
constexpr TerminalCell kBlock{U'█', 14, 4};

const Case kCases[] = {
    {"nothing changed", {}, {}},
    {"one cell", {{2, 3, kA}}, {{2, 3, 1}}},
    {"neighbours make one run", {{1, 1, kA}, {1, 2, kBlock}, {1, 3, kA}}, {{1, 1, 3}}},
    {"a gap makes two", {{1, 0, kA}, {1, 1, kA}, {1, 3, kBlock}}, {{1, 0, 2}, {1, 3, 1}}},
    {"a run ends with its row", {{0, 5, kA}, {1, 0, kA}}, {{0, 5, 1}, {1, 0, 1}}},
    {"a whole row", {{3, 0, kA}, {3, 1, kA}, {3, 2, kA}, {3, 3, kA}, {3, 4, kA}, {3, 5, kA}}, {{3, 0, 6}}},
    {"a colour alone is a change", {{0, 0, TerminalCell{U' ', 7, 1}}, {0, 1, TerminalCell{U' ', 8, 0}}}, {{0, 0, 2}}},
    {"the same glyph again is none", {{2, 2, TerminalCell{U' ', 7, 0}}}, {}},
};

// The case's label where a test name shows its parameter.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FrameDiff : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDiff, SendsTheChangedRunsInOrder) {
  const Case& c = GetParam();
  const TerminalFrame shown = blank_frame(4, 6);
  TerminalFrame next = shown;
  for (const Change& change : c.changes) next.at(change.row, change.column) = change.cell;
  const std::vector<FrameRun> runs = changed_runs(shown, next);
  ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Span& want = c.runs[i];
    EXPECT_EQ(runs[i].row, want.row) << c.what << ", run " << i;
    EXPECT_EQ(runs[i].column, want.column) << c.what << ", run " << i;
    ASSERT_EQ(runs[i].cells.size(), static_cast<std::size_t>(want.length)) << c.what << ", run " << i;
    for (int k = 0; k < want.length; ++k) {
      EXPECT_EQ(runs[i].cells[static_cast<std::size_t>(k)], next.at(want.row, want.column + k)) << c.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameDiff, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

TEST(FrameDiffSizes, AFrameOfAnotherSizeIsDrawnWholeOneRunARow) {
  TerminalFrame next = blank_frame(3, 5);
  next.at(1, 2) = kA;
  for (const TerminalFrame& shown : {TerminalFrame{}, blank_frame(3, 6), blank_frame(2, 5)}) {
    const std::vector<FrameRun> runs = changed_runs(shown, next);
    ASSERT_EQ(runs.size(), 3u) << shown.rows << "x" << shown.columns;
    for (int r = 0; r < 3; ++r) {
      const FrameRun& run = runs[static_cast<std::size_t>(r)];
      EXPECT_EQ(run.row, r);
      EXPECT_EQ(run.column, 0);
      EXPECT_EQ(run.cells, std::vector<TerminalCell>(next.cells.begin() + 5 * r, next.cells.begin() + 5 * r + 5));
    }
  }
}

TEST(FrameDiffSizes, AnEmptyFrameNeedsNothing) {
  EXPECT_TRUE(changed_runs(blank_frame(3, 5), TerminalFrame{}).empty());
  EXPECT_TRUE(changed_runs(TerminalFrame{}, TerminalFrame{}).empty());
}

}  // namespace
}  // namespace orthix
