// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What a code-page-437 glyph becomes on a terminal whose character set has no
// such character: a letter of the terminal's line-drawing set, or plain ASCII.
#pragma once

namespace orthix {

// The two ways to show a glyph the locale cannot write. line_drawing is the
// glyph's letter in the VT100 line-drawing set (terminfo acsc: 'q' is a
// horizontal rule, 'l' an upper left corner, 'a' a shade), 0 where that set
// has no look-alike; ascii is what stands in where the terminal lacks the
// letter. Double lines become single ones: the set has no double lines.
struct LegacyGlyph {
  char line_drawing;
  char ascii;
};

LegacyGlyph legacy_glyph(char32_t glyph);

}  // namespace orthix
