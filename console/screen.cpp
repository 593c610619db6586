// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The text screen's placement rules: where every write puts its cells and
// where it leaves the print position.
#include "console/screen.h"

#include "console/text_units.h"

#include <algorithm>

namespace orthix {

Screen::Screen() {
  for (auto& p : pages_) p.cells.fill(Cell::make(32, 7, 0, false));
}

Cell Screen::blank() const { return Cell::make(32, fg_, bg_, fg_ >= 16); }

void Screen::set_width(int w) {
  if (w == width_) return;
  width_ = w;
  for (auto& p : pages_) {
    p.cells.fill(Cell::make(32, 7, 0, false));
    p.position = PrintPosition{};
  }
  active_ = 0;
  visible_ = 0;
  shape_ = CursorShape{};
}

void Screen::set_pages(int active, int visible) {
  active_ = active;
  visible_ = visible;
}

void Screen::copy_page(int from, int to) {
  if (from == to) return;
  pages_[static_cast<std::size_t>(to)].cells = pages_[static_cast<std::size_t>(from)].cells;
}

void Screen::clear_screen() {
  Page& p = active_ref();
  const Cell b = blank();
  for (int r = 1; r <= kScrollBottom; ++r)
    for (int c = 1; c <= kMaxColumns; ++c) p.at(r, c) = b;
  p.position = PrintPosition{};
}

void Screen::set_color(std::optional<int> fg, std::optional<int> bg) {
  if (fg) fg_ = *fg;
  if (bg) bg_ = *bg;
}

void Screen::locate(std::optional<int> row, std::optional<int> column, std::optional<int> visible,
                    std::optional<int> start, std::optional<int> stop) {
  PrintPosition& pos = active_ref().position;
  if (row) pos.row = *row;
  if (column) pos.column = *column;
  if (visible) cursor_visible_ = *visible != 0;
  if (start) {
    shape_.start = *start;
    shape_.stop = stop ? *stop : *start;
  } else if (stop) {
    shape_.stop = *stop;
  }
}

Cell Screen::cell_of(std::uint16_t unit) const {
  if (!is_beyond(unit)) return Cell::make(static_cast<std::uint8_t>(unit), fg_, bg_, fg_ >= 16);
  Cell cell = Cell::make(kBeyondStandIn, fg_, bg_, fg_ >= 16);
  cell.beyond = unit;
  return cell;
}

void Screen::put_char(std::uint16_t unit) {
  PrintPosition& pos = active_ref().position;
  if (pos.column > width_) end_line();
  active_ref().at(pos.row, pos.column) = cell_of(unit);
  ++pos.column;
}

void Screen::set_cell(int row, int column, std::uint16_t unit) { active_ref().at(row, column) = cell_of(unit); }

void Screen::end_line() {
  Page& p = active_ref();
  PrintPosition& pos = p.position;
  pos.column = 1;
  if (pos.row >= kRows) pos.row = kScrollBottom;
  if (pos.row == kScrollBottom) {
    // Rows 2-24 move up one; row 24 comes in blank; row 25 stays.
    std::copy(p.cells.begin() + kMaxColumns, p.cells.begin() + std::ptrdiff_t{kScrollBottom} * kMaxColumns,
              p.cells.begin());
    const Cell b = blank();
    for (int c = 1; c <= kMaxColumns; ++c) p.at(kScrollBottom, c) = b;
  } else {
    ++pos.row;
  }
}

Picture Screen::picture() const {
  const Page& p = pages_[static_cast<std::size_t>(visible_)];
  // Built in one go: the cells are copied once, not first set to blanks.
  return Picture{
      p.cells,         width_, std::clamp(p.position.row, 1, kRows), std::clamp(p.position.column, 1, width_),
      cursor_visible_, shape_};
}

}  // namespace orthix
