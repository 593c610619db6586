// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// How a terminal shows one cell of a frame: its colours as the terminal's
// numbers (or, without colours, the attributes that stand in for them), and
// its character, or what stands in where the locale's character set lacks
// it. Pure; the curses session paints what it returns.
#pragma once

#include <array>
#include <functional>

#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

// The colours a terminal has.
enum class ColourDepth { none, eight, sixteen, xterm256 };

// A terminal's colours: its depth and the number it gives each PC colour.
struct TerminalColours {
  ColourDepth depth = ColourDepth::none;
  std::array<int, 16> number{};  // by PC colour 0-15

  // xterm-256 numbers on a 256-colour terminal, else the ANSI ones.
  static TerminalColours of_depth(ColourDepth depth);
};

// What the terminal can write beside ASCII.
struct CharacterReach {
  // The locale's own set rather than UTF-8: characters it lacks stand in.
  bool narrow = false;
  std::function<bool(char32_t)> locale_writes;  // whether the locale's set has the character
  std::function<bool(char)> line_drawing_has;   // whether the terminal's line-drawing set has the letter
};

struct PaintedCell {
  // A character beyond the code page that is more than one scalar (a letter
  // with marks Unicode has no one letter for) keeps its unit glyph
  // (kUnitGlyphs + unit); the session draws its letter and marks.
  char32_t glyph = U' ';
  bool line_drawing = false;  // glyph is a letter of the terminal's line-drawing set
  bool coloured = false;      // drawn in the colour pair of foreground and background
  int foreground = 0;         // terminal colour numbers, when coloured
  int background = 0;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const PaintedCell&, const PaintedCell&) = default;
};

// The cell as this terminal shows it. A character beyond the code page is
// its own scalar where it is one; where the locale's set lacks it, '?'. Eight colours: the light PC colours are
// the bold dark ones, as on the Linux console. No colours: a coloured
// background is reverse video and a light foreground bold.
PaintedCell paint_cell(const TerminalCell& cell, const TerminalColours& colours, const CharacterReach& reach);

}  // namespace orthix
