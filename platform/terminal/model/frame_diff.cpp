// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The changed runs between two terminal frames.
#include "platform/terminal/model/frame_diff.h"

namespace orthix {

std::vector<FrameRun> changed_runs(const TerminalFrame& shown, const TerminalFrame& next) {
  std::vector<FrameRun> runs;
  const bool whole = shown.rows != next.rows || shown.columns != next.columns;
  for (int r = 0; r < next.rows; ++r) {
    FrameRun* open = nullptr;  // the run the previous cell of this row joined
    for (int c = 0; c < next.columns; ++c) {
      if (!whole && next.at(r, c) == shown.at(r, c)) {
        open = nullptr;
        continue;
      }
      if (open == nullptr) {
        runs.push_back(FrameRun{r, c, {}});
        open = &runs.back();
      }
      open->cells.push_back(next.at(r, c));
    }
  }
  return runs;
}

}  // namespace orthix
