// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The PC colour text screen: two pages at a width of 80 or 40 columns, the
// current colours, the cursor, and the placement rules every screen relies on
// (print position, pending wrap, fit rule, print zones, the scrolling area of
// rows 1-24 with row 25 outside it). Pure state; no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/page.h"
#include "console/picture.h"
#include "console/print_line.h"

namespace orthix {

// The print-line writes (write_text, write_line, write_number, write_zoned,
// tab_to) come from PrintLine, on the active page's print position.
class Screen : public PrintLine<Screen> {
 public:
  Screen();

  int width() const { return width_; }
  int active_page() const { return active_; }
  int visible_page() const { return visible_; }
  const Page& page(int n) const { return pages_[static_cast<std::size_t>(n)]; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  bool cursor_visible() const { return cursor_visible_; }
  CursorShape cursor_shape() const { return shape_; }
  const PrintPosition& position() const { return active_ref().position; }
  int column() const { return active_ref().position.column; }

  void set_width(int w);
  void set_pages(int active, int visible);
  void copy_page(int from, int to);
  void clear_screen();
  void set_color(std::optional<int> fg, std::optional<int> bg = std::nullopt);
  void locate(std::optional<int> row, std::optional<int> column = std::nullopt,
              std::optional<int> visible = std::nullopt, std::optional<int> start = std::nullopt,
              std::optional<int> stop = std::nullopt);
  // A line end: column 1 of the next row, rows 2-24 scrolled up at the
  // bottom of the scrolling area.
  void end_line();

  // One character at the print position without the fit rule (the line
  // editor's echo and a prompt use this): a pending wrap is taken first.
  // A unit beyond the code page (text_units.h) fills its cell as itself.
  void put_char(std::uint16_t unit);
  // Direct cell access for the line editor's redraw.
  void set_cell(int row, int column, std::uint16_t unit);

  // The visible page as the display shows it.
  Picture picture() const;

 private:
  Page& active_ref() { return pages_[static_cast<std::size_t>(active_)]; }
  const Page& active_ref() const { return pages_[static_cast<std::size_t>(active_)]; }
  Cell blank() const;
  Cell cell_of(std::uint16_t unit) const;

  std::array<Page, 2> pages_{};
  int width_ = 80;
  int active_ = 0;
  int visible_ = 0;
  int fg_ = 7;
  int bg_ = 0;
  bool cursor_visible_ = false;
  CursorShape shape_{};
};

}  // namespace orthix
