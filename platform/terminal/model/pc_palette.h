// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 16 colours of the PC text screen and how a terminal shows them: an
// xterm-256 index from 16-255 (never 0-15, which follow the user's theme) or
// the nearest of the 8 or 16 ANSI colours.
#pragma once

#include <cstdint>

namespace orthix {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// PC colour 0-15 (black, blue, green, cyan, red, magenta, brown, light grey,
// dark grey, and their light versions) as the PC displays it.
Rgb pc_rgb(int pc_colour);

// The colour of xterm-256 index 16-255 (the 6x6x6 cube and the grey ramp).
Rgb xterm256_rgb(int index);

// The index 16-255 nearest to a PC colour.
int xterm256_index(int pc_colour);

// The ANSI colour (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white; 8-15 their bright forms) a 16-colour terminal shows for a
// PC colour.
int ansi16_index(int pc_colour);

}  // namespace orthix
