// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the display shows at one moment: a copy of the visible page's cells at
// the current width and the hardware cursor. Handed to the host to present;
// two pictures are equal when the display would show the same.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "console/cell.h"
#include "console/page.h"

namespace orthix {

// Blinking cells change phase this often: on, off, on... about twice a
// second, each phase starting at a whole multiple of it on the host's clock.
inline constexpr double kBlinkHalfPeriod = 0.25;

struct CursorShape {
  int start = 7;  // scan lines 0-31 of an 8-line cell, 0 at the top
  int stop = 7;
  friend constexpr bool operator==(const CursorShape&, const CursorShape&) = default;
};

static_assert(std::has_unique_object_representations_v<Cell>, "equal cells are equal bytes");

struct Picture {
  // The visible page's 25 rows of 80 cells; at width 40 only the first 40
  // of each row are on view.
  std::array<Cell, kPageCells> cells{};
  int width = 80;
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = false;
  CursorShape cursor_shape{};

  const Cell& cell(int row, int column) const { return cells[cell_index(row, column)]; }
  Cell& cell(int row, int column) { return cells[cell_index(row, column)]; }

  // Compared every pass of an open menu: the cells as one block of bytes
  // (a cell is equal exactly when its two bytes are).
  friend bool operator==(const Picture& a, const Picture& b) {
    return a.width == b.width && a.cursor_row == b.cursor_row && a.cursor_column == b.cursor_column &&
           a.cursor_visible == b.cursor_visible && a.cursor_shape == b.cursor_shape &&
           std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
  }
};

}  // namespace orthix
