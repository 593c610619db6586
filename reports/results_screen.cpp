// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The score after a session on an 80-column screen, and the after-session
// menu that prints or lists the missed words, starts over or quits.
#include "reports/results_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console/pc_color.h"
#include "reports/missed_on_printer.h"
#include "reports/missed_on_screen.h"
#include "widgets/drawing.h"
#include "widgets/menu_selector.h"

namespace orthix {

namespace {

const std::string kBottomBar(80, '\0');  // code 0 cells: blank, in the bar colour

// The entries of the after-session menu, by number.
constexpr std::string_view kAfterSessionMenu[] = {"Print Missed Words (printer)", "Print Missed Words (screen)",
                                                  "Start Over", "Quit"};
enum AfterSessionEntry : std::int16_t { entry_printer = 1, entry_screen = 2, entry_start_over = 3 };

void draw_results_screen(Console& console, const SessionRecord& session) {
  console.set_width(80);
  console.set_pages(0, 0);
  console.set_color(pc::cyan, pc::blue);
  console.clear_screen();
  console.locate(1, 1);
  console.write_line(block_bar(80));
  console.set_color(pc::yellow, pc::blue);
  console.locate(3, 33);
  console.write_text(" You got ");
  console.write_number(session.score);
  console.end_line();
  console.locate(4, 30);
  console.write_text(" correct out of ");
  console.write_number(session.word_count);
  console.end_line();
  if (session.word_count == session.score) {
    console.locate(6, 33);
    console.write_line(" Excellent !");
  }
  // Row 25 is written without a line end so that nothing scrolls.
  console.set_color(pc::blue, pc::cyan);
  console.locate(25, 1);
  console.write_text(kBottomBar);
}

}  // namespace

NextStep show_results(Console& console, const Settings& settings, const SessionRecord& session) {
  for (;;) {
    // Both listings leave the screen in their own state, so it is rebuilt
    // from scratch every time round.
    draw_results_screen(console, session);
    switch (select_from_menu(console, kAfterSessionMenu)) {
      case entry_printer:
        print_missed_words(console, settings, session);
        break;
      case entry_screen:
        list_missed_on_screen(console, session);
        break;
      case entry_start_over:
        return NextStep::start_over;
      default:
        // "Quit", and the numbers 5 to 9 a digit key can confirm.
        return NextStep::closing_notice;
    }
  }
}

}  // namespace orthix
