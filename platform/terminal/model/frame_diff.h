// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the terminal must be sent to go from the frame it shows to the next:
// the runs of cells that changed, so an unchanged cell costs no bytes. Pure;
// the terminal screen draws the runs.
#pragma once

#include <vector>

#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

// Cells side by side on one terminal row, each to be drawn.
struct FrameRun {
  int row = 0;     // terminal row, 0 at the top
  int column = 0;  // terminal column of the first cell, 0 at the left
  std::vector<TerminalCell> cells;
  friend bool operator==(const FrameRun&, const FrameRun&) = default;
};

// The runs of next's cells that differ from shown, row by row and left to
// right. A frame of another size than shown (nothing shown yet, a resize)
// is drawn whole: one run a row.
std::vector<FrameRun> changed_runs(const TerminalFrame& shown, const TerminalFrame& next);

}  // namespace orthix
