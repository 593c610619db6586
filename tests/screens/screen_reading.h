// Reading the fixed screens back cell by cell: where a run of one colour
// ends, where the text of a row begins and ends.
#pragma once

#include <string>

#include "tests/support/program_harness.h"

namespace orthix::testing {

// How many cells from column `from` on have these colours, up to the first
// that has not (or the end of the 80-column row).
inline int colour_run(const ProgramHarness& h, int row, int from, int fg, int bg, int page = 0) {
  int n = 0;
  for (int c = from; c <= 80; ++c, ++n) {
    const Cell& cell = h.cell(row, c, page);
    if (cell.foreground() != fg || cell.background() != bg) break;
  }
  return n;
}

// Column of the first / last cell of a row that is not a blank (0 if none).
inline int first_mark(const ProgramHarness& h, int row, int page = 0) {
  for (int c = 1; c <= 80; ++c) {
    const auto code = h.cell(row, c, page).code;
    if (code != ' ' && code != 0) return c;
  }
  return 0;
}
inline int last_mark(const ProgramHarness& h, int row, int page = 0) {
  for (int c = 80; c >= 1; --c) {
    const auto code = h.cell(row, c, page).code;
    if (code != ' ' && code != 0) return c;
  }
  return 0;
}

// True when every cell of the row shows the same blank in these colours.
inline bool blank_row(const ProgramHarness& h, int row, int fg, int bg, int page = 0) {
  for (int c = 1; c <= 80; ++c) {
    const Cell& cell = h.cell(row, c, page);
    if (cell.code != ' ' || cell.foreground() != fg || cell.background() != bg || cell.blink()) return false;
  }
  return true;
}

inline std::string repeated(int n, unsigned char code) {
  return std::string(static_cast<std::size_t>(n), static_cast<char>(code));
}

}  // namespace orthix::testing
