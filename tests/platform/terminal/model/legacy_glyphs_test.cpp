// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The stand-ins a terminal without Unicode gets for code-page-437 glyphs.
#include "platform/terminal/model/legacy_glyphs.h"

#include <gtest/gtest.h>

#include "console/cp437_table.h"

namespace orthix {
namespace {

TEST(LegacyGlyphs, LinesCornersAndShadesAreLettersOfTheLineDrawingSet) {
  struct Case {
    char32_t glyph;
    char line_drawing;
    char ascii;
  };
  const Case cases[] = {
      {U'─', 'q', '-'}, {U'═', 'q', '='}, {U'│', 'x', '|'}, {U'║', 'x', '|'}, {U'┌', 'l', '+'}, {U'╔', 'l', '+'},
      {U'╓', 'l', '+'}, {U'╗', 'k', '+'}, {U'╚', 'm', '+'}, {U'╝', 'j', '+'}, {U'╠', 't', '+'}, {U'╡', 'u', '+'},
      {U'╦', 'w', '+'}, {U'╩', 'v', '+'}, {U'╬', 'n', '+'}, {U'░', 'a', '.'}, {U'▒', 'a', ':'}, {U'▓', 'a', '#'},
      {U'█', '0', '#'}, {U'°', 'f', 'o'}, {U'±', 'g', '+'}, {U'£', '}', 'L'}, {U'≤', 'y', '<'}, {U'≥', 'z', '>'},
      {U'π', '{', 'p'}, {U'·', '~', '.'}, {U'→', '+', '>'}, {U'♦', '`', '*'},
  };
  for (const Case& c : cases) {
    const LegacyGlyph g = legacy_glyph(c.glyph);
    EXPECT_EQ(g.line_drawing, c.line_drawing) << static_cast<unsigned>(c.glyph);
    EXPECT_EQ(g.ascii, c.ascii) << static_cast<unsigned>(c.glyph);
  }
}

TEST(LegacyGlyphs, LettersAndSymbolsWithoutALineDrawingLetterBecomeAscii) {
  struct Case {
    char32_t glyph;
    char ascii;
  };
  const Case cases[] = {
      {U'é', 'e'}, {U'Ç', 'C'}, {U'ü', 'u'}, {U'ñ', 'n'}, {U'ß', 's'},      {U'Σ', 'S'}, {U'▀', '"'},
      {U'▄', '_'}, {U'▌', '#'}, {U'■', '#'}, {U'☺', 'o'}, {U'\u00A0', ' '}, {U'A', 'A'}, {U'~', '~'},
  };
  for (const Case& c : cases) {
    const LegacyGlyph g = legacy_glyph(c.glyph);
    EXPECT_EQ(g.line_drawing, 0) << static_cast<unsigned>(c.glyph);
    EXPECT_EQ(g.ascii, c.ascii) << static_cast<unsigned>(c.glyph);
  }
}

// Every glyph of the character set has a stand-in of its own: only a
// character outside it is a question mark.
TEST(LegacyGlyphs, EveryCodeHasAPrintableStandIn) {
  for (int code = 0; code < 256; ++code) {
    const LegacyGlyph g = legacy_glyph(cp437_glyph(static_cast<std::uint8_t>(code)));
    EXPECT_GE(g.ascii, ' ') << code;
    EXPECT_LE(g.ascii, '~') << code;
    if (code != '?' && code != 168) {  // 168 is ¿
      EXPECT_NE(g.ascii, '?') << code << " has no stand-in";
    }
  }
  EXPECT_EQ(legacy_glyph(U'€').ascii, '?');
  EXPECT_EQ(legacy_glyph(U'€').line_drawing, 0);
}

}  // namespace
}  // namespace orthix
