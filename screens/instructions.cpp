// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The two instruction pages: how a drill session goes, then, unless the user
// answers N, the disclaimer. Row 25 keeps the main menu's bar wherever the
// prompts do not cover it; they are written there without a line end, so
// nothing scrolls.
#include "screens/instructions.h"

#include <string>
#include <string_view>

#include "console/pc_color.h"
#include "widgets/drawing.h"

namespace orthix {
namespace {

// Light grey text below the heading of page 1, one row each from row 4.
constexpr std::string_view kHowItWorks[] = {
    "",
    " Orthix is a program that helps you learn to spell a chosen set of words. You",
    " first choose how many words to practise. Then, on a fresh screen, each word is",
    " flashed at random, one at a time, for an interval that you can select, and",
    " then it vanishes. You must then type the word you have just seen, spelled out",
    " in full, and press the Enter key to have it checked. Every correct spelling is",
    " counted towards your score, which is shown to you at the end of every session.",
    " After a wrong spelling the corrected word is shown on screen,",
    " and the word scores no point. When the number of words you chose is done, the",
    " final score is shown to you.",
    "",
    " At the end of a session you are given your score, and the option to print up to",
    " 50 of the words you missed, either on the screen or on the line printer. If",
    " you choose to start over, the list of missed words is deleted and the program",
    " is reset: all settings go back to defaults, sound on and speed 50.",
    "",
    " This version contains over 400 words.",
};

// Light grey text below the heading of page 2, one row each from row 4.
constexpr std::string_view kDisclaimer[] = {
    " DISCLAIMER:",
    "",
    "          ORTHIX version 1.2 comes without a warranty, either",
    "          express or implied, including the implied warranties",
    "          of merchantability or of fitness for a particular use.",
    "          No responsibility is taken for any special, incidental",
    "          or consequential damage, whether direct or indirect, that",
    "          may result from its use. You alone bear all the risks as",
    "          to the quality and performance of the program. In no case",
    "          will any liability be higher than the price you paid",
    "          for your copy of the program, on any grounds at all.",
    "",
    "          Please make a backup copy of the program disk before use,",
    "                   as your operating system manual shows.",
};

constexpr int kRuleColor = pc::red;
constexpr int kHeadingColor = pc::yellow;
constexpr int kTextColor = pc::light_grey;
constexpr int kPromptColor = pc::yellow;
constexpr int kPointerColor = pc::light_cyan;
constexpr int kPaper = pc::black;

// Whether a page's rules end with a line end of their own.
enum class RuleEnd { line_end, none };

// A page's heading: the red double rules on rows 1 and 3 and the yellow title
// between them on row 2; the text colour follows.
void draw_heading(Console& console, std::string_view title, int title_column, RuleEnd rule_end) {
  const std::string rule = double_rule(80);
  const auto draw_rule = [&](int row) {
    console.set_color(kRuleColor, kPaper);
    console.locate(row, 1);
    if (rule_end == RuleEnd::line_end) {
      console.write_line(rule);
    } else {
      console.write_text(rule);
    }
  };
  draw_rule(1);
  console.set_color(kHeadingColor);
  console.locate(2, title_column);
  console.write_line(title);
  draw_rule(3);
  console.set_color(kTextColor);
}

}  // namespace

void show_instructions(Console& console) {
  // Page 1: how it works.
  console.set_color(kRuleColor, kPaper);
  console.clear_screen();
  console.set_width(80);
  draw_heading(console, "INSTRUCTIONS", 35, RuleEnd::line_end);
  for (std::string_view line : kHowItWorks) console.write_line(line);
  console.locate(25, 2);
  console.set_color(kPromptColor, kPaper);
  console.write_text("More (Y/n)?");
  if (console.wait_key().upper_character() == 'N') return;

  // Page 2: the disclaimer. Its rule ends without a line end, so the empty
  // line only takes the print position to row 4, and " DISCLAIMER:" stands
  // one row higher than page 1's text.
  console.clear_screen();
  draw_heading(console, "IMPORTANT", 36, RuleEnd::none);
  console.write_line("");
  for (std::string_view line : kDisclaimer) console.write_line(line);
  console.set_color(kPointerColor);
  console.locate(20, 2);
  console.write_line("See ending screen for important info...");
  console.set_color(kPromptColor);
  console.locate(25, 2);
  console.write_text("Press any key...");
  console.wait_key();
}

}  // namespace orthix
