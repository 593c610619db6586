// The pop-up numbered menu: a framed box with a drop shadow drawn on page 1
// over a copy of page 0; arrows and digit keys move the highlight, Enter
// confirms, and page 0 comes back untouched.
#include "widgets/menu_selector.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/cp437_codes.h"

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

constexpr int kFrameFg = 7;
constexpr int kFrameBg = 4;
constexpr int kHighlightFg = 30;  // yellow, blinking
constexpr int kHighlightBg = 3;
constexpr int kShadowFg = 8;
constexpr int kLeavingFg = 7;  // light grey for whatever the caller writes next

constexpr char kDoubleSide = '\xBA';
constexpr char kTopLeft = '\xD6';
constexpr char kTopRight = '\xB7';
constexpr char kBottomLeft = '\xD3';
constexpr char kBottomRight = '\xBD';
constexpr char kEdge = cp437::kSingleHorizontal;
using cp437::kFullBlock;
constexpr char kArrowUp = '\x18';
constexpr char kArrowDown = '\x19';

const std::string kUpKey{'\0', '\x48'};
const std::string kDownKey{'\0', '\x50'};
const std::string kEnterKey{'\r'};

using Entries = std::array<std::string, kMaxEntries + 1>;  // slots 1-15

void put_at(Console& console, int row, int column, const std::string& text) {
  console.locate(row, column);
  console.write_line(text);
}

void draw_frame(Console& console, int count, int top_row) {
  const int top_edge = top_row - 1;
  const int bottom_edge = top_row + count;
  console.set_color(kFrameFg, kFrameBg);
  for (int row = top_row; row <= bottom_edge; ++row) {
    put_at(console, row, kLeftSide, std::string(1, kDoubleSide));
    put_at(console, row, kRightSide, std::string(1, kDoubleSide));
  }
  put_at(console, top_edge, kLeftSide, std::string(1, kTopLeft));
  put_at(console, top_edge, kRightSide, std::string(1, kTopRight));
  put_at(console, bottom_edge, kLeftSide, std::string(1, kBottomLeft));
  put_at(console, bottom_edge, kRightSide, std::string(1, kBottomRight));
  put_at(console, top_edge, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_at(console, bottom_edge, kEdgeColumn, std::string(kEdgeLength, kEdge));

  // The legend is one run: both arrows, then the rest ended by the line end.
  console.locate(bottom_edge, kLegendColumn);
  console.write_text(std::string(1, kArrowUp));
  console.write_text(" ");
  console.write_text(std::string(1, kArrowDown));
  console.write_line(" + [ENTER] to Select");

  put_at(console, top_edge, kTitleColumn, " Menu ");
}

// The frame's outline moved one row down and two columns right.
void draw_shadow(Console& console, int count, int top_row) {
  const int shadow_row = top_row + count + 1;
  console.set_color(kShadowFg);
  for (int row = top_row; row <= shadow_row; ++row) put_at(console, row, kShadowSideColumn, std::string(2, kFullBlock));
  put_at(console, shadow_row, kShadowEdgeColumn, std::string(kEdgeLength, kFullBlock));
}

void draw_entry(Console& console, Entries& entries, int i, int highlighted, int top_row, int item_fg, int item_bg) {
  console.locate(top_row + i - 1, kEntryColumn);
  if (i == highlighted) {
    console.set_color(kHighlightFg, kHighlightBg);
  } else {
    console.set_color(item_fg, item_bg);
  }
  std::string& entry = entries[static_cast<std::size_t>(i)];
  if (entry.size() < kEntryWidth) entry.resize(kEntryWidth, ' ');
  // Both prefixes come to 7 cells: "  1  - " and " 10  - ".
  if (i < 10) console.write_text(" ");
  console.write_number(static_cast<std::int16_t>(i));
  console.write_text(" - ");
  console.write_line(entry);
}

std::int16_t apply_key(const std::string& key, std::int16_t highlighted, std::int16_t count) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') return static_cast<std::int16_t>(key[0] - '0');
  if (key == kUpKey) {
    if (highlighted >= 1) --highlighted;
    if (highlighted < 1) highlighted = count;
  } else if (key == kDownKey) {
    if (highlighted <= count) ++highlighted;
    if (highlighted > count) highlighted = 1;
  }
  return highlighted;
}

}  // namespace

void select_from_menu(Console& console, ProgramState& state, std::int16_t count, std::int16_t top_row,
                      std::int16_t item_fg, std::int16_t item_bg, std::string_view item1, std::string_view item2,
                      std::string_view item3, std::string_view item4, std::string_view item5,
                      std::string_view item6) {
  // The working list holds 15 entries; a count beyond that range is kept
  // within it.
  count = std::clamp<std::int16_t>(count, 1, kMaxEntries);
  Entries entries{};
  entries[1] = item1;
  entries[2] = item2;
  entries[3] = item3;
  entries[4] = item4;
  entries[5] = item5;
  entries[6] = item6;
  std::int16_t highlighted = 1;

  console.copy_page(0, 1);
  console.set_pages(1, 1);
  draw_frame(console, count, top_row);
  draw_shadow(console, count, top_row);

  // The loop never waits: each pass polls once and redraws every entry.
  for (;;) {
    const std::string key = console.poll_key();
    highlighted = apply_key(key, highlighted, count);
    for (int i = 1; i <= count; ++i) draw_entry(console, entries, i, highlighted, top_row, item_fg, item_bg);
    if (key == kEnterKey) break;
  }

  console.set_pages(0, 0);
  console.set_color(kLeavingFg);
  state.menu_choice = highlighted;
}

}  // namespace orthix
