// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 16 colours of the PC text screen by their numbers, and the blink bit a
// foreground may carry. A background takes 0-7 (8-15 show as the number less 8).
#pragma once

namespace orthix::pc {

enum Color : int {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  light_grey = 7,
  dark_grey = 8,
  light_blue = 9,
  light_green = 10,
  light_cyan = 11,
  light_red = 12,
  light_magenta = 13,
  yellow = 14,
  white = 15,
};

// Added to a foreground colour: the cell blinks.
inline constexpr int kBlink = 16;

constexpr int blinking(Color fg) { return fg + kBlink; }

}  // namespace orthix::pc
