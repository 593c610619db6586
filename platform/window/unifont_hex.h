// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// GNU Unifont's .hex format: one glyph a line, "XXXX:" and the bitmap in hex
// digits (32 for a glyph 8 pixels wide, 64 for one 16 wide; 16 rows).
// Pure: only the characters asked for are decoded, and a damaged line is
// skipped, never read past.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

namespace orthix {

// The 16 rows of an 8-pixel-wide glyph, top first, leftmost pixel in the high bit.
using NarrowGlyph = std::array<std::uint8_t, 16>;

// The narrow glyphs of the characters wanted that the text has; wide
// (16-pixel) glyphs do not fit a text cell and are left out.
std::map<char32_t, NarrowGlyph> read_unifont_glyphs(std::string_view hex_text, const std::set<char32_t>& wanted);

}  // namespace orthix
