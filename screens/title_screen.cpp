// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The opening screen: two block-lettered banners, the product line and the
// notice box on page 1, then the "S O F T W A R E" band falling from row 1 to
// row 14 over copies of it on page 0, and one key.
#include "screens/title_screen.h"

#include <span>
#include <string>
#include <string_view>

#include "console/pc_color.h"
#include "screens/line_drawing.h"

namespace orthix {
namespace {

using Lines = std::span<const std::string_view>;

// The product name in double-stroke block letters, 30 columns wide.
// clang-format off
constexpr std::string_view kNameBanner[] = {
    "╓──╖ ╓──╖ ──╥── ╥  ╥ ─╥─ ╥   ╥",
    "║  ║ ║  ║   ║   ║  ║  ║  ╙╖ ╓╜",
    "║  ║ ╟─╥╜   ║   ╟──╢  ║   ╟─╢ ",
    "║  ║ ║ ╙╖   ║   ║  ║  ║  ╓╜ ╙╖",
    "╙──╜ ╨  ╨   ╨   ╨  ╨ ─╨─ ╨   ╨",
};

// SOFTWARE in the same lettering, 62 columns wide.
constexpr std::string_view kMakerBanner[] = {
    "╓─────  ╓────╖  ╓─────  ──╥──  ╥     ╥  ╓────╖  ╓────╖  ╓─────",
    "║       ║    ║  ║         ║    ║     ║  ║    ║  ║    ║  ║     ",
    "╙────╖  ║    ║  ╟───      ║    ║  ╥  ║  ╟────╢  ╟──╥─╜  ╟───  ",
    "     ║  ║    ║  ║         ║    ║  ║  ║  ║    ║  ║  ╙─╖  ║     ",
    "─────╜  ╙────╜  ╨         ╨    ╙──╨──╜  ╨    ╨  ╨    ╨  ╙─────",
};
// clang-format on

constexpr std::string_view kProductLine[] = {" ORTHIX  v1.2 "};

// The copying notice, each line centred in 21 columns.
constexpr std::string_view kNoticeBox[] = {
    "    Free software    ",
    " GNU GPL v3 or later ",
    "copy, change, share, ",
    "sell; nothing to pay ",
};

// Lines drawn in one colour, one below the other from row, column.
struct LineGroup {
  int row;
  int column;
  int fg;
  int bg;
  Lines lines;
};

// In drawing order; each banner's middle line has a colour of its own.
constexpr LineGroup kTitle[] = {
    {2, 25, pc::light_magenta, pc::black, Lines(kNameBanner).subspan(0, 2)},
    {4, 25, pc::white, pc::black, Lines(kNameBanner).subspan(2, 1)},
    {5, 25, pc::light_magenta, pc::black, Lines(kNameBanner).subspan(3, 2)},
    {8, 10, pc::light_cyan, pc::black, Lines(kMakerBanner).subspan(0, 2)},
    {10, 10, pc::light_blue, pc::black, Lines(kMakerBanner).subspan(2, 1)},
    {11, 10, pc::light_cyan, pc::black, Lines(kMakerBanner).subspan(3, 2)},
    {16, 31, pc::light_cyan, pc::red, Lines(kProductLine)},
    {17, 28, pc::white, pc::blue, Lines(kNoticeBox)},
};

constexpr int kBandLastRow = 14;
constexpr int kBandFg = pc::yellow;
constexpr int kBandBg = pc::red;
// Empty counting steps each band position stays on view.
constexpr int kBandPauseSteps = 25000;

constexpr std::string_view kPrompt = " Press Any Key. . . ";

std::string band() { return std::string(30, ' ') + "S O F T W A R E" + std::string(35, ' '); }

void draw_title(Console& console) {
  for (const LineGroup& group : kTitle) {
    console.set_color(group.fg, group.bg);
    int row = group.row;
    for (std::string_view line : group.lines) {
      console.locate(row++, group.column);
      console.write_line(to_code_page(line));
    }
  }
}

}  // namespace

void show_title_screen(Console& console) {
  // The finished title stays on page 1; the band is drawn on copies of it.
  console.set_pages(1, 1);
  console.clear_screen();
  draw_title(console);

  const std::string the_band = band();
  for (int row = 1; row <= kBandLastRow; ++row) {
    console.copy_page(1, 0);
    console.set_pages(0, 0);
    console.set_color(kBandFg, kBandBg);
    console.locate(row, 1);
    console.write_line(the_band);
    console.count_steps(kBandPauseSteps);
    console.set_pages(1, 1);
  }

  // Page 0 still holds the last copy, with the band on row 14.
  console.set_pages(0, 0);
  console.set_color(pc::light_red, pc::black);
  console.locate(23, 2);
  console.write_line(kPrompt);
  console.wait_key();
}

}  // namespace orthix
