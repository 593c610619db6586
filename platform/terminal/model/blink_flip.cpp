// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The blink phase of a composed frame, changed cell by cell.
#include "platform/terminal/model/blink_flip.h"

namespace orthix {

std::vector<FrameRun> flip_blink_phase(TerminalFrame& frame, bool blink_on) {
  std::vector<FrameRun> runs;
  for (const BlinkingCell& blinking : frame.blinking) {
    const TerminalCell now = blink_on ? blinking.on
                                      : TerminalCell{U' ', blinking.on.foreground, blinking.on.background};
    TerminalCell& shown = frame.at(blinking.row, blinking.column);
    if (shown == now) continue;  // a blinking space looks the same in both phases
    shown = now;
    runs.push_back(FrameRun{blinking.row, blinking.column, {now}});
  }
  return runs;
}

}  // namespace orthix
