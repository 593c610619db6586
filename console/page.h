// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One display page: 25 rows of cells and the print position kept with it.
#pragma once

#include <array>
#include <cstddef>

#include "console/cell.h"

namespace orthix {

inline constexpr int kRows = 25;
inline constexpr int kMaxColumns = 80;

// The cells of a page: its rows of kMaxColumns each.
inline constexpr std::size_t kPageCells = std::size_t{kRows} * std::size_t{kMaxColumns};

// Where the cell of a row and column (from 1) is in a page of rows of
// kMaxColumns cells.
constexpr std::size_t cell_index(int row, int column) {
  return static_cast<std::size_t>(row - 1) * std::size_t{kMaxColumns} + static_cast<std::size_t>(column - 1);
}
// A line end on this row scrolls rows 1-24 up; row 25 lies outside.
inline constexpr int kScrollBottom = 24;

struct PrintPosition {
  int row = 1;
  int column = 1;  // width + 1 while a wrap is pending
};

struct Page {
  // Always 80 cells a row; in 40-column mode only the first 40 are used.
  std::array<Cell, kPageCells> cells{};
  PrintPosition position{};

  Cell& at(int row, int column) { return cells[cell_index(row, column)]; }
  const Cell& at(int row, int column) const { return cells[cell_index(row, column)]; }
};

}  // namespace orthix
