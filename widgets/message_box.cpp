// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pop-up message box: two short tones, a single-line frame with a drop
// shadow built on the hidden page 1, one or two centred lines and
// "(Press A Key)"; the key that closes it comes back.
#include "widgets/message_box.h"

#include <string>

#include "console/cp437_codes.h"
#include "console/tone.h"
#include "widgets/drawing.h"

namespace orthix {
namespace {

constexpr Tone kOpeningTones[] = {{250, 1}, {450, 1}};

constexpr int kLeftSide = 20;
constexpr int kRightSide = 60;
constexpr int kInsideLength = 40;  // code 0 cells from the left side to column 59
constexpr int kEdgeColumn = 21;
constexpr int kEdgeLength = 39;  // columns 21-59
constexpr int kShadowSideColumn = 61;
constexpr int kShadowEdgeColumn = 22;
constexpr int kShadowEdgeLength = 40;  // columns 22-61
constexpr int kPromptColumn = 34;
constexpr int kPromptFg = pc::light_grey;
constexpr float kCentringWidth = 80.0f;

constexpr char kSide = '\xB3';
constexpr char kEdge = cp437::kSingleHorizontal;
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';

// Half the free width plus the line's offset, worked out as a fraction and
// only then rounded, an exact half going to the even column.
int centred_column(std::string_view text, float offset) {
  return round_half_even(static_cast<double>((kCentringWidth - static_cast<float>(text.size())) / 2.0f + offset));
}

}  // namespace

KeyPress show_message_box(Console& console, bool sound_on, std::string_view line1, std::string_view line2,
                          const BoxLayout& layout) {
  const int top_row = layout.top_row;
  const int bottom_row = layout.bottom_row;
  if (sound_on) {
    for (const Tone& tone : kOpeningTones) console.play_tone(tone.frequency, tone.ticks);
  }

  // Built on the hidden page so the finished box appears all at once.
  console.copy_page(0, 1);
  console.set_pages(1, 0);
  console.set_color(layout.fg, layout.bg);
  for (int row = top_row; row <= bottom_row; ++row)
    put_line_at(console, row, kLeftSide, std::string(kInsideLength, '\0'));
  for (int row = top_row; row <= bottom_row; ++row) {
    put_line_at(console, row, kLeftSide, std::string(1, kSide));
    put_line_at(console, row, kRightSide, std::string(1, kSide));
  }
  put_line_at(console, top_row - 1, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_line_at(console, bottom_row + 1, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_line_at(console, top_row - 1, kLeftSide, std::string(1, kTopLeft));
  put_line_at(console, bottom_row + 1, kLeftSide, std::string(1, kBottomLeft));
  put_line_at(console, top_row - 1, kRightSide, std::string(1, kTopRight));
  put_line_at(console, bottom_row + 1, kRightSide, std::string(1, kBottomRight));

  // The box's outline moved one row down and two columns right.
  console.set_color(layout.shadow);
  for (int row = top_row; row <= bottom_row + 2; ++row) {
    put_line_at(console, row, kShadowSideColumn, block_bar(2));
  }
  put_line_at(console, bottom_row + 2, kShadowEdgeColumn, block_bar(kShadowEdgeLength));

  console.set_color(layout.fg, layout.bg);
  put_line_at(console, top_row + 1, centred_column(line1, 0.0f), line1);
  put_line_at(console, top_row + 2, centred_column(line2, 1.0f), line2);  // one column further right

  console.set_color(kPromptFg, layout.bg);
  put_line_at(console, bottom_row + 1, kPromptColumn, "(Press A Key)");

  console.set_pages(1, 1);
  const KeyPress key = console.wait_key();
  console.set_pages(0, 0);
  return key;
}

}  // namespace orthix
