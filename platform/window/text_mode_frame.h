// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The picture as the PC's colour text mode put it on the monitor: 720 x 400
// pixels, each one of the 16 colours (its number), 9 x 16 pixels a cell at
// 80 columns and 18 x 16 at 40. Pure: the window shows what this returns,
// and the tests compare the window with it.
#pragma once

#include <cstdint>
#include <vector>

#include "console/picture.h"
#include "platform/window/pixel_rows.h"
#include "platform/window/text_mode_font.h"

namespace orthix {

inline constexpr int kFrameWidth = 720;
inline constexpr int kFrameHeight = 400;
inline constexpr int kCellHeight = 16;

// The VGA's blink, counted in its 70 Hz frames: the cursor changes phase
// every 8 frames, blinking characters every 16.
inline constexpr double kVgaFramesPerSecond = 70.0;
inline constexpr double kCursorPhaseSeconds = 8 / kVgaFramesPerSecond;
inline constexpr double kCharacterPhaseSeconds = 16 / kVgaFramesPerSecond;

struct BlinkPhases {
  bool characters_on = true;  // blinking characters show their glyphs
  bool cursor_on = true;      // the cursor's lines are drawn
  friend constexpr bool operator==(const BlinkPhases&, const BlinkPhases&) = default;
};

// The phases at a moment of the host's clock; each phase begins at a whole
// multiple of its length, both "on" first.
BlinkPhases blink_phases_at(double now);
// When what the picture shows next changes by the blink alone: the next
// phase change of whatever blinks on it (kForever when nothing does).
double next_blink_change(const Picture& picture, double now);

// Colour numbers row by row, kFrameWidth x kFrameHeight.
using TextModeFrame = std::vector<std::uint8_t>;

// Draws the picture into frame (resized to fit).
void render_text_mode(const Picture& picture, const TextModeFont& font, BlinkPhases phases, TextModeFrame& frame);

// The same picture, already in frame in any phases, drawn in these: only
// the cells the blink can change (the blinking ones and the cursor's) are
// drawn again. Returns the frame's pixel rows they stand in.
PixelRows redraw_blinking(const Picture& picture, const TextModeFont& font, BlinkPhases phases, TextModeFrame& frame);

// The frame's pixel columns those cells stand in, as a run across (first to
// last): with the rows above, the rectangle a blink phase changes.
PixelRows blinking_columns(const Picture& picture);

}  // namespace orthix
