// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pop-up numbered menu: a framed box with a drop shadow drawn on page 1
// over a copy of page 0; arrows and digit keys move the highlight, Enter
// confirms, and page 0 comes back untouched.
#include "widgets/menu_selector.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "console/cp437_codes.h"
#include "widgets/drawing.h"

namespace orthix {
namespace {

constexpr int kMaxEntries = 15;
constexpr int kLeftSide = 22;
constexpr int kRightSide = 59;
constexpr int kEdgeColumn = 23;
constexpr int kEdgeLength = 36;  // columns 23-58, the inside of the frame
constexpr int kEntryColumn = 23;
constexpr std::size_t kEntryWidth = 29;
constexpr int kLegendColumn = 29;
constexpr int kTitleColumn = 37;
constexpr int kShadowSideColumn = 60;
constexpr int kShadowEdgeColumn = 24;

constexpr int kFrameFg = pc::light_grey;
constexpr int kFrameBg = pc::red;
constexpr int kHighlightFg = pc::blinking(pc::yellow);
constexpr int kHighlightBg = pc::cyan;
constexpr int kShadowFg = pc::dark_grey;
constexpr int kLeavingFg = pc::light_grey;  // for whatever the caller writes next

constexpr char kDoubleSide = '\xBA';
constexpr char kTopLeft = '\xD6';
constexpr char kTopRight = '\xB7';
constexpr char kBottomLeft = '\xD3';
constexpr char kBottomRight = '\xBD';
constexpr char kEdge = cp437::kSingleHorizontal;
constexpr char kArrowUp = '\x18';
constexpr char kArrowDown = '\x19';

constexpr char kEnter = '\r';

using Entries = std::array<std::string, kMaxEntries + 1>;  // slots 1-15

void draw_frame(Console& console, int count, int top_row) {
  const int top_edge = top_row - 1;
  const int bottom_edge = top_row + count;
  console.set_color(kFrameFg, kFrameBg);
  for (int row = top_row; row <= bottom_edge; ++row) {
    put_line_at(console, row, kLeftSide, std::string(1, kDoubleSide));
    put_line_at(console, row, kRightSide, std::string(1, kDoubleSide));
  }
  put_line_at(console, top_edge, kLeftSide, std::string(1, kTopLeft));
  put_line_at(console, top_edge, kRightSide, std::string(1, kTopRight));
  put_line_at(console, bottom_edge, kLeftSide, std::string(1, kBottomLeft));
  put_line_at(console, bottom_edge, kRightSide, std::string(1, kBottomRight));
  put_line_at(console, top_edge, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_line_at(console, bottom_edge, kEdgeColumn, std::string(kEdgeLength, kEdge));

  // The legend is one run: both arrows, then the rest ended by the line end.
  console.locate(bottom_edge, kLegendColumn);
  console.write_text(std::string(1, kArrowUp));
  console.write_text(" ");
  console.write_text(std::string(1, kArrowDown));
  console.write_line(" + [ENTER] to Select");

  put_line_at(console, top_edge, kTitleColumn, " Menu ");
}

// The frame's outline moved one row down and two columns right.
void draw_shadow(Console& console, int count, int top_row) {
  const int shadow_row = top_row + count + 1;
  console.set_color(kShadowFg);
  for (int row = top_row; row <= shadow_row; ++row) put_line_at(console, row, kShadowSideColumn, block_bar(2));
  put_line_at(console, shadow_row, kShadowEdgeColumn, block_bar(kEdgeLength));
}

void draw_entry(Console& console, Entries& entries, int i, int highlighted, const MenuLayout& layout) {
  console.locate(layout.top_row + i - 1, kEntryColumn);
  if (i == highlighted) {
    console.set_color(kHighlightFg, kHighlightBg);
  } else {
    console.set_color(layout.item_fg, layout.item_bg);
  }
  std::string& entry = entries[static_cast<std::size_t>(i)];
  if (entry.size() < kEntryWidth) entry.resize(kEntryWidth, ' ');
  // Both prefixes come to 7 cells: "  1  - " and " 10  - ".
  if (i < 10) console.write_text(" ");
  console.write_number(static_cast<std::int16_t>(i));
  console.write_text(" - ");
  console.write_line(entry);
}

std::int16_t apply_key(std::optional<KeyPress> key, std::int16_t highlighted, std::int16_t count) {
  if (!key) return highlighted;
  if (key->code >= '1' && key->code <= '9') return static_cast<std::int16_t>(key->code - '0');
  if (key->is_scan(scan::up)) {
    if (highlighted >= 1) --highlighted;
    if (highlighted < 1) highlighted = count;
  } else if (key->is_scan(scan::down)) {
    if (highlighted <= count) ++highlighted;
    if (highlighted > count) highlighted = 1;
  }
  return highlighted;
}

}  // namespace

std::int16_t select_from_menu(Console& console, std::span<const std::string_view> items, const MenuLayout& layout) {
  // The working list holds 15 entries; more items than that are left out.
  const auto count = static_cast<std::int16_t>(std::clamp<std::size_t>(items.size(), 1, kMaxEntries));
  Entries entries{};
  for (std::size_t i = 0; i < items.size() && i < kMaxEntries; ++i) entries[i + 1] = items[i];
  std::int16_t highlighted = 1;

  console.copy_page(0, 1);
  console.set_pages(1, 1);
  draw_frame(console, count, layout.top_row);
  draw_shadow(console, count, layout.top_row);

  // The loop never waits: each pass polls once and redraws every entry.
  for (;;) {
    const std::optional<KeyPress> key = console.poll_key();
    highlighted = apply_key(key, highlighted, count);
    for (int i = 1; i <= count; ++i) draw_entry(console, entries, i, highlighted, layout);
    if (key && key->code == kEnter) break;
  }

  console.set_pages(0, 0);
  console.set_color(kLeavingFg);
  return highlighted;
}

}  // namespace orthix
