// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The last screen of every run: the copying terms, what the program is for,
// that nothing is asked in return, where the source is, and one key.
#include "screens/closing_notice.h"

#include <span>
#include <string>
#include <string_view>

#include "console/cp437_codes.h"
#include "console/pc_color.h"
#include "widgets/drawing.h"

namespace orthix {
namespace {

// A line of the notice: where it starts and what it says.
struct NoticeLine {
  int row;
  int column;
  std::string_view text;
};

// Black on light grey under the shaded bar: the copying terms, then what
// the program is for.
constexpr NoticeLine kTerms[] = {
    {2, 10, "ORTHIX is free software: you may copy it, change it,"},
    {3, 10, "share it and even sell it under the GNU General Public"},
    {4, 10, "License (GPL) of the Free Software Foundation: version"},
    {5, 15, "                3 or any later."},
    {7, 10, "ORTHIX was written to help people of every age build"},
    {8, 10, "their spelling through short and regular practice with"},
    {9, 10, "the words that are most often spelled wrong. Just a few"},
    {10, 10, "           minutes a day soon pay off. "},
};

// Yellow, between the two magenta rules: what is asked of the user (nothing)
// and where the licence is.
constexpr NoticeLine kImportant[] = {
    {13, 10, "Nothing to pay and nothing to sign up for: give it to"},
    {14, 10, "anybody who wants it, with its source. ORTHIX comes with"},
    {15, 10, "NO WARRANTY, as far as the law permits; read the whole"},
    {16, 10, "licence for all the details: the file LICENSE of the source"},
    {17, 10, "tree or online at https://www.gnu.org/licenses/gpl-3.0.html"},
};

// Black on light grey: where the source is to be found.
constexpr NoticeLine kSource[] = {
    {19, 12, "To get the source code,"},
    {20, 12, "           see the manual"},
    {21, 12, "           page orthix(6) or README"},
};

constexpr int kPaper = pc::light_grey;
constexpr int kInk = pc::black;
constexpr int kRuleColor = pc::magenta;
constexpr int kHeadingColor = pc::blinking(pc::light_green);
constexpr int kHighlightColor = pc::yellow;
constexpr int kPromptColor = pc::red;

void write_lines(Console& console, std::span<const NoticeLine> lines) {
  for (const NoticeLine& line : lines) {
    console.locate(line.row, line.column);
    console.write_line(line.text);
  }
}

}  // namespace

void show_closing_notice(Console& console) {
  const std::string rule = double_rule(80);

  console.set_color(kInk, kPaper);
  console.clear_screen();
  console.set_width(80);
  console.clear_screen();
  console.locate(1, 1);
  console.write_line(std::string(80, cp437::kDarkShade));
  write_lines(console, kTerms);

  console.locate(11, 1);
  console.set_color(kRuleColor, kPaper);
  console.write_line(rule);
  console.locate(12, 15);
  console.set_color(kHeadingColor, kPaper);
  console.write_line("                  IMPORTANT  ");
  console.set_color(kHighlightColor, kPaper);
  write_lines(console, kImportant);
  console.locate(18, 1);
  console.set_color(kRuleColor, kPaper);
  console.write_line(rule);

  console.set_color(kInk, kPaper);
  write_lines(console, kSource);
  console.set_color(kHighlightColor, kPaper);
  console.locate(22, 12);
  console.write_line(std::string(40, ' ') + "Thank you!");

  // Row 25 lies outside the scrolling area: no line end there.
  console.set_color(kPromptColor, kPaper);
  console.locate(25, 2);
  console.write_text("Press Any Key to leave program...");
  console.wait_key();
}

}  // namespace orthix
