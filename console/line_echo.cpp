// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The edited line's place on the screen and its echo (see line_echo.h).
#include "console/line_echo.h"

#include <algorithm>

namespace orthix {
LineEcho::LineEcho(Screen& screen)
    : screen_(screen), start_column_(screen.position().column), rows_{screen.position().row} {}

std::size_t LineEcho::first_row_capacity() const {
  const int room = screen_.width() - start_column_ + 1;
  return static_cast<std::size_t>(room);
}

std::size_t LineEcho::capacity(std::size_t rows) const {
  return first_row_capacity() + (rows - 1) * static_cast<std::size_t>(screen_.width());
}

void LineEcho::add_rows_for(std::size_t index) {
  while (capacity(rows_.size()) <= index) {
    const int last = rows_.back();
    screen_.locate(last, 1);
    screen_.end_line();
    if (last >= kScrollBottom) {
      // The scroll moved every row of the line inside the scrolling area up
      // by one; a row that leaves the top is no longer drawn.
      for (int& row : rows_) {
        if (row <= kScrollBottom) --row;
      }
    }
    rows_.push_back(screen_.position().row);
  }
}

LineEcho::Place LineEcho::place_of(std::size_t index) const {
  const std::size_t first = first_row_capacity();
  if (index < first) return {rows_.front(), start_column_ + static_cast<int>(index)};
  const auto width = static_cast<std::size_t>(screen_.width());
  const std::size_t rest = index - first;
  return {rows_[1 + rest / width], static_cast<int>(rest % width) + 1};
}

void LineEcho::show(std::u16string_view line, std::size_t cursor) {
  const std::size_t last_used = std::max(cursor, line.empty() ? 0 : line.size() - 1);
  add_rows_for(last_used);
  const std::size_t cells = std::max(drawn_, line.size());
  for (std::size_t i = 0; i < cells; ++i) {
    const Place p = place_of(i);
    if (p.row < 1) continue;
    screen_.set_cell(p.row, p.column, i < line.size() ? line[i] : u' ');
  }
  drawn_ = line.size();
  const Place at = place_of(cursor);
  screen_.locate(std::max(at.row, 1), at.column);
}

void LineEcho::end_line_after(std::size_t length) {
  add_rows_for(length == 0 ? 0 : length - 1);
  const int row = length == 0 ? rows_.front() : place_of(length - 1).row;
  screen_.locate(std::max(row, 1), 1);
  screen_.end_line();
}

}  // namespace orthix
