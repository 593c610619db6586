// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the line being edited stands on the screen: from the print position
// where it began, onto as many further rows as it needs by the screen rules
// (a row that does not exist yet comes from a line end, which scrolls at the
// bottom of the scrolling area and takes the rows already used with it).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace orthix {

class LineEcho {
 public:
  // The line begins at the screen's print position (on a pending wrap, at
  // column 1 of the next row).
  explicit LineEcho(Screen& screen);

  // Draws the line in the current colours, blanks the cells of characters it
  // no longer has, and leaves the print position on the cursor's cell. Rows
  // are added for the characters and for the cursor.
  void show(std::u16string_view line, std::size_t cursor);
  // Ends the line after the last character of a line of this length, as if
  // the whole line had been written from its start and then ended.
  void end_line_after(std::size_t length);

 private:
  struct Place {
    int row;
    int column;
  };
  // Characters that fit on the first row / on the first `rows` rows.
  std::size_t first_row_capacity() const;
  std::size_t capacity(std::size_t rows) const;
  void add_rows_for(std::size_t index);
  Place place_of(std::size_t index) const;

  Screen& screen_;
  int start_column_;
  std::vector<int> rows_;  // the screen row of each row of the line
  std::size_t drawn_ = 0;  // characters on the screen since the last show
};

}  // namespace orthix
