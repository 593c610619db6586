// What the display shows at one moment: the visible page at the current
// width and the hardware cursor. Handed to the host to present.
#pragma once

#include "console/page.h"

namespace orthix {

struct CursorShape {
  int start = 7;  // scan lines 0-31 of an 8-line cell, 0 at the top
  int stop = 7;
  friend constexpr bool operator==(const CursorShape&, const CursorShape&) = default;
};

struct Picture {
  const Page* page = nullptr;
  int width = 80;
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = false;
  CursorShape cursor_shape{};

  const Cell& cell(int row, int column) const { return page->at(row, column); }
};

}  // namespace orthix
