// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A frame's cell as terminals of each colour depth and character set show
// it: the colour numbers, the attributes that stand in for colours, and the
// line-drawing letter or ASCII that stands in for a character the locale lacks.
#include "platform/terminal/model/cell_painter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/text_units.h"

#include "platform/terminal/model/pc_palette.h"

namespace orthix {
namespace {

struct PaintCase {
  std::string name;
  ColourDepth depth;
  TerminalCell cell;
  PaintedCell painted;
};

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

// The locale's set of a Latin-1 terminal: ASCII and Latin-1, no box drawing;
// its line-drawing set has every letter but the block ('0').
CharacterReach latin1_reach() {
  CharacterReach reach;
  reach.narrow = true;
  reach.locale_writes = [](char32_t c) { return c < 0x100; };
  reach.line_drawing_has = [](char letter) { return letter != '0'; };
  return reach;
}

class CellColours : public ::testing::TestWithParam<PaintCase> {};

TEST_P(CellColours, AreTheTerminalsNumbersOrTheAttributesForThem) {
  const PaintCase& c = GetParam();
  EXPECT_EQ(paint_cell(c.cell, TerminalColours::of_depth(c.depth), CharacterReach{}), c.painted);
}

// PC 14 (yellow) on 3 (cyan); PC 7 (light grey) on 0 (black); PC 9 (light
// blue) on 4 (red). ANSI numbers: yellow 11, cyan 6, grey 7, light blue 12, red 1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Depths, CellColours,
    ::testing::Values(
        PaintCase{"Xterm256", ColourDepth::xterm256, {U'A', 14, 3},
                  {U'A', false, true, xterm256_index(14), xterm256_index(3), false, false}},
        PaintCase{"SixteenColours", ColourDepth::sixteen, {U'A', 14, 3}, {U'A', false, true, 11, 6, false, false}},
        PaintCase{"EightColoursLightIsBold", ColourDepth::eight, {U'A', 14, 3}, {U'A', false, true, 3, 6, true, false}},
        PaintCase{"EightColoursDarkIsPlain", ColourDepth::eight, {U'A', 7, 0}, {U'A', false, true, 7, 0, false, false}},
        PaintCase{"EightColoursLightBlueOnRed", ColourDepth::eight, {U'A', 9, 4}, {U'A', false, true, 4, 1, true, false}},
        PaintCase{"NoColoursBackgroundIsReverse", ColourDepth::none, {U'A', 14, 3},
                  {U'A', false, false, 0, 0, true, true}},
        PaintCase{"NoColoursGreyOnBlackIsPlain", ColourDepth::none, {U'A', 7, 0},
                  {U'A', false, false, 0, 0, false, false}},
        PaintCase{"NoColoursDarkOnColourIsReverseOnly", ColourDepth::none, {U'A', 1, 7},
                  {U'A', false, false, 0, 0, false, true}}),
    [](const auto& param_info) { return param_info.param.name; });
// clang-format on

TEST(CellCharacters, ALocaleThatHasTheCharacterOrUtf8DrawsItAsItIs) {
  const TerminalColours colours = TerminalColours::of_depth(ColourDepth::sixteen);
  EXPECT_EQ(paint_cell({U'─', 7, 0}, colours, CharacterReach{}).glyph, U'─') << "UTF-8";
  EXPECT_EQ(paint_cell({U'é', 7, 0}, colours, latin1_reach()).glyph, U'é') << "Latin-1 has it";
  EXPECT_FALSE(paint_cell({U'é', 7, 0}, colours, latin1_reach()).line_drawing);
}

TEST(CellCharacters, ACharacterBeyondTheCodePageIsItselfWhereTheLocaleWritesIt) {
  const TerminalColours colours = TerminalColours::of_depth(ColourDepth::sixteen);
  struct Case {
    const char* label;
    const char* utf8;
    bool latin1;
    char32_t shown;  // 0: the unit glyph itself, drawn as letter and marks
  };
  const Case cases[] = {
      {"Polish letter in UTF-8", "\u0142", false, U'\u0142'},
      {"Greek letter in UTF-8", "\u03C9", false, U'\u03C9'},
      {"letter with a mark it has no one letter for", "x\u0301", false, 0},
      {"Latin-1 has the capital E diaeresis", "\u00CB", true, U'\u00CB'},
      {"Latin-1 lacks the Polish letter", "\u0142", true, U'?'},
      {"Latin-1 lacks the mark", "x\u0301", true, U'?'},
  };
  for (const Case& c : cases) {
    const char32_t glyph = kUnitGlyphs + beyond_unit(c.utf8);
    const PaintedCell painted = paint_cell({glyph, 0, 7}, colours, c.latin1 ? latin1_reach() : CharacterReach{});
    EXPECT_EQ(painted.glyph, c.shown != 0 ? c.shown : glyph) << c.label;
    EXPECT_FALSE(painted.line_drawing) << c.label;
    EXPECT_TRUE(painted.coloured) << c.label;
  }
}

TEST(CellCharacters, WhatTheLocaleLacksIsALineDrawingLetterOrAscii) {
  const TerminalColours colours = TerminalColours::of_depth(ColourDepth::sixteen);
  struct Case {
    char32_t glyph;
    char32_t shown;
    bool line_drawing;
  };
  const Case cases[] = {
      {U'─', U'q', true},  {U'╔', U'l', true},
      {U'▒', U'a', true},  {U'█', U'#', false},  // the block's letter is missing from this terminal's set
      {U'Σ', U'S', false},                       // no line-drawing look-alike at all
      {U'☺', U'o', false},
  };
  for (const Case& c : cases) {
    const PaintedCell painted = paint_cell({c.glyph, 14, 3}, colours, latin1_reach());
    EXPECT_EQ(painted.glyph, c.shown) << static_cast<unsigned>(c.glyph);
    EXPECT_EQ(painted.line_drawing, c.line_drawing) << static_cast<unsigned>(c.glyph);
    EXPECT_EQ(painted.foreground, 11) << "the colours stay";
    EXPECT_EQ(painted.background, 6);
  }
}

}  // namespace
}  // namespace orthix
