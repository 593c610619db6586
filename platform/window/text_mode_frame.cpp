// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The ninth pixel column of a cell is the background, except for the line
// drawing codes 192-223, whose eighth column carries on into it so that
// horizontal rules and frames join from cell to cell. The cursor's shape is
// given in scan lines of an 8-line cell; each is two pixel rows here.
#include "platform/window/text_mode_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "console/host.h"

namespace orthix {
namespace {

constexpr int kDotsPerGlyphCell = 9;

bool phase_on(double now, double phase_seconds) {
  return static_cast<long long>(std::floor(now / phase_seconds)) % 2 == 0;
}

double next_multiple(double now, double phase_seconds) { return (std::floor(now / phase_seconds) + 1) * phase_seconds; }

bool has_blinking_cell(const Picture& picture) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= picture.width; ++column)
      if (picture.cell(row, column).blink()) return true;
  return false;
}

// The pixel rows the cursor covers, or an empty range.
std::pair<int, int> cursor_rows(const Picture& picture) {
  if (!picture.cursor_visible) return {0, -1};
  const int start = picture.cursor_shape.start;
  const int stop = std::min(picture.cursor_shape.stop, 7);
  if (start > stop) return {0, -1};
  return {2 * start, 2 * stop + 1};
}

bool cursor_on_screen(const Picture& picture) {
  const auto [first, last] = cursor_rows(picture);
  return first <= last && picture.cursor_row >= 1 && picture.cursor_row <= kRows && picture.cursor_column >= 1 &&
         picture.cursor_column <= picture.width;
}

}  // namespace

BlinkPhases blink_phases_at(double now) {
  return BlinkPhases{phase_on(now, kCharacterPhaseSeconds), phase_on(now, kCursorPhaseSeconds)};
}

double next_blink_change(const Picture& picture, double now) {
  if (cursor_on_screen(picture)) return next_multiple(now, kCursorPhaseSeconds);
  if (has_blinking_cell(picture)) return next_multiple(now, kCharacterPhaseSeconds);
  return kForever;
}

namespace {

// A glyph row's nine pixel columns as bits, the first the highest: the ninth
// repeats the eighth where the code joins its neighbour.
unsigned row_dots(std::uint8_t bits, bool joins) {
  return (static_cast<unsigned>(bits) << 1) | (joins ? bits & 1U : 0U);
}

// One cell's 16 rows of 9 (or 18) pixels.
void draw_cell(const Picture& picture, const TextModeFont& font, BlinkPhases phases, int row, int column,
               TextModeFrame& frame) {
  const int stretch = picture.width == 40 ? 2 : 1;
  const Cell cell = picture.cell(row, column);
  const auto fg = static_cast<std::uint8_t>(cell.foreground());
  const auto bg = static_cast<std::uint8_t>(cell.background());
  const bool shown = !cell.blink() || phases.characters_on;
  const bool joins = cell.code >= 192 && cell.code <= 223;
  const auto beyond = cell.beyond != 0 ? font.beyond.find(cell.beyond) : font.beyond.end();
  const NarrowGlyph& glyph = beyond != font.beyond.end() ? beyond->second : font.glyphs[cell.code];
  const bool cursor_here = phases.cursor_on && picture.cursor_visible && row == picture.cursor_row &&
                           column == picture.cursor_column;
  const auto [cursor_first, cursor_last] = cursor_rows(picture);
  constexpr unsigned kAllDots = (1U << kDotsPerGlyphCell) - 1;
  std::uint8_t* out = frame.data() + static_cast<std::size_t>((row - 1) * kCellHeight) * kFrameWidth +
                      static_cast<std::size_t>((column - 1) * kDotsPerGlyphCell * stretch);
  for (int y = 0; y < kCellHeight; ++y, out += kFrameWidth) {
    const bool cursor_line = cursor_here && y >= cursor_first && y <= cursor_last;
    const unsigned dots = cursor_line ? kAllDots : (shown ? row_dots(glyph[static_cast<std::size_t>(y)], joins) : 0U);
    std::uint8_t* to = out;
    for (unsigned bit = 1U << (kDotsPerGlyphCell - 1); bit != 0; bit >>= 1) {
      const std::uint8_t colour = (dots & bit) != 0 ? fg : bg;
      for (int s = 0; s < stretch; ++s) *to++ = colour;
    }
  }
}

}  // namespace

void render_text_mode(const Picture& picture, const TextModeFont& font, BlinkPhases phases, TextModeFrame& frame) {
  frame.assign(static_cast<std::size_t>(kFrameWidth) * kFrameHeight, 0);
  const int columns = picture.width == 40 ? 40 : 80;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= columns; ++column) draw_cell(picture, font, phases, row, column, frame);
}

PixelRows redraw_blinking(const Picture& picture, const TextModeFont& font, BlinkPhases phases, TextModeFrame& frame) {
  if (frame.size() != static_cast<std::size_t>(kFrameWidth) * kFrameHeight) {
    render_text_mode(picture, font, phases, frame);
    return PixelRows{0, kFrameHeight - 1};
  }
  const int columns = picture.width == 40 ? 40 : 80;
  const bool cursor = cursor_on_screen(picture);
  PixelRows rows;
  for (int row = 1; row <= kRows; ++row) {
    bool drawn = false;
    for (int column = 1; column <= columns; ++column) {
      const bool cursor_here = cursor && row == picture.cursor_row && column == picture.cursor_column;
      if (!cursor_here && !picture.cell(row, column).blink()) continue;
      draw_cell(picture, font, phases, row, column, frame);
      drawn = true;
    }
    if (!drawn) continue;
    if (rows.empty()) rows.first = (row - 1) * kCellHeight;
    rows.last = row * kCellHeight - 1;
  }
  return rows;
}

PixelRows blinking_columns(const Picture& picture) {
  const int columns = picture.width == 40 ? 40 : 80;
  const int cell_width = kFrameWidth / columns;
  const bool cursor = cursor_on_screen(picture);
  PixelRows across;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const bool cursor_here = cursor && row == picture.cursor_row && column == picture.cursor_column;
      if (!cursor_here && !picture.cell(row, column).blink()) continue;
      across.first = across.empty() ? (column - 1) * cell_width : std::min(across.first, (column - 1) * cell_width);
      across.last = std::max(across.last, column * cell_width - 1);
    }
  }
  return across;
}

}  // namespace orthix
