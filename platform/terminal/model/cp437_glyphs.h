// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// How a 40-column cell, doubled over two terminal columns, fills each of them
// with code-page-437 glyphs so that bars and frames stay unbroken.
#pragma once

#include <cstdint>

namespace orthix {

// What the right-hand terminal column of a 40-column cell shows: the glyph
// again for blocks, shades and horizontal lines (so bars and frames stay
// unbroken), the matching horizontal line for a line-drawing character with
// an arm to the right, a blank otherwise.
char32_t cp437_right_half(std::uint8_t code);

// What the left-hand terminal column of a 40-column cell shows: the glyph,
// except for the right half block, which becomes a blank (its right half is
// the second column).
char32_t cp437_left_half(std::uint8_t code);

}  // namespace orthix
