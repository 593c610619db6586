// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Turning a composed frame to the other blink phase in place: only its
// blinking cells are looked at, not the whole grid. Pure; the terminal
// screen draws what it returns.
#pragma once

#include <vector>

#include "platform/terminal/model/frame_diff.h"
#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

// Sets the frame's blinking cells to the phase (on: their glyphs; off: a
// space in their colours) and returns the cells that changed as one-cell
// runs, row by row. The frame is then what composing its picture in that
// phase gives, and the runs are what changed_runs finds between the two.
std::vector<FrameRun> flip_blink_phase(TerminalFrame& frame, bool blink_on);

}  // namespace orthix
