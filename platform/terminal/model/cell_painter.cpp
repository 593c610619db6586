// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A frame's cell in the terminal's colours and character set.
#include "platform/terminal/model/cell_painter.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/text_units.h"
#include "console/utf8.h"

#include "platform/terminal/model/legacy_glyphs.h"
#include "platform/terminal/model/pc_palette.h"

namespace orthix {
namespace {

void paint_colours(const TerminalCell& cell, const TerminalColours& colours, PaintedCell& painted) {
  const int fg = colours.number[static_cast<std::size_t>(cell.foreground & 15)];
  const int bg = colours.number[static_cast<std::size_t>(cell.background & 7)];
  switch (colours.depth) {
    case ColourDepth::xterm256:
    case ColourDepth::sixteen:
      painted.coloured = true;
      painted.foreground = fg;
      painted.background = bg;
      break;
    case ColourDepth::eight:
      painted.coloured = true;
      painted.bold = fg >= 8;
      painted.foreground = fg & 7;
      painted.background = bg & 7;
      break;
    case ColourDepth::none:
      painted.reverse = cell.background != 0;
      painted.bold = cell.foreground >= 8;
      break;
  }
}

// The terminal's line-drawing letter where it has one, else ASCII.
void paint_stand_in(const CharacterReach& reach, PaintedCell& painted) {
  const LegacyGlyph stand_in = legacy_glyph(painted.glyph);
  if (stand_in.line_drawing != 0 && reach.line_drawing_has && reach.line_drawing_has(stand_in.line_drawing)) {
    painted.glyph = static_cast<unsigned char>(stand_in.line_drawing);
    painted.line_drawing = true;
  } else {
    painted.glyph = static_cast<unsigned char>(stand_in.ascii);
  }
}

// A character beyond the code page: its scalar, or its unit glyph for a
// letter with marks; '?' where the locale's narrower set lacks any of it.
char32_t beyond_glyph(char32_t unit_glyph, const CharacterReach& reach) {
  const std::string text = beyond_text(static_cast<TextUnit>(unit_glyph - kUnitGlyphs));
  std::vector<char32_t> scalars;
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Sequence s = decode_utf8(rest);
    if (s.status != Utf8Sequence::Status::complete) return U'?';
    scalars.push_back(s.character);
    rest.remove_prefix(s.length);
  }
  if (scalars.empty()) return U'?';
  if (reach.narrow) {
    for (const char32_t c : scalars)
      if (!reach.locale_writes || !reach.locale_writes(c)) return U'?';
  }
  return scalars.size() == 1 ? scalars.front() : unit_glyph;
}

}  // namespace

TerminalColours TerminalColours::of_depth(ColourDepth depth) {
  TerminalColours colours;
  colours.depth = depth;
  for (int pc = 0; pc < 16; ++pc) {
    colours.number[static_cast<std::size_t>(pc)] = depth == ColourDepth::xterm256 ? xterm256_index(pc)
                                                                                  : ansi16_index(pc);
  }
  return colours;
}

PaintedCell paint_cell(const TerminalCell& cell, const TerminalColours& colours, const CharacterReach& reach) {
  PaintedCell painted;
  painted.glyph = cell.glyph;
  paint_colours(cell, colours, painted);
  if (cell.glyph >= kUnitGlyphs) {
    painted.glyph = beyond_glyph(cell.glyph, reach);
    return painted;
  }
  const bool lacking = reach.narrow && cell.glyph >= 0x80 && reach.locale_writes && !reach.locale_writes(cell.glyph);
  if (lacking) paint_stand_in(reach, painted);
  return painted;
}

}  // namespace orthix
