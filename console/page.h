// One display page: 25 rows of cells and the print position kept with it.
#pragma once

#include <array>

#include "console/cell.h"

namespace orthix {

inline constexpr int kRows = 25;
inline constexpr int kMaxColumns = 80;
// A line end on this row scrolls rows 1-24 up; row 25 lies outside.
inline constexpr int kScrollBottom = 24;

struct PrintPosition {
  int row = 1;
  int column = 1;  // width + 1 while a wrap is pending
};

struct Page {
  // Always 80 cells a row; in 40-column mode only the first 40 are used.
  std::array<Cell, kRows * kMaxColumns> cells{};
  PrintPosition position{};

  Cell& at(int row, int column) { return cells[static_cast<std::size_t>((row - 1) * kMaxColumns + (column - 1))]; }
  const Cell& at(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * kMaxColumns + (column - 1))];
  }
};

}  // namespace orthix
