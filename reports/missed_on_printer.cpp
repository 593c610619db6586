// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The missed-word report on the printer: a first screen asks for a ready
// printer, its status is tested once, and the 59-line report goes out as one
// printout. Not ready, or a printout the printer did not take, offers to
// abort or retry.
#include "reports/missed_on_printer.h"

#include <array>
#include <string>

#include "console/pc_color.h"
#include "console/printer.h"
#include "reports/score_heading.h"
#include "widgets/drawing.h"
#include "widgets/message_box.h"

namespace orthix {

namespace {

constexpr int kPairLines = 25;  // slots (1, 2) to (49, 50)

void draw_first_screen(Console& console) {
  // Background 15 shows as light grey.
  console.set_color(pc::blue, pc::white);
  console.set_width(80);
  console.clear_screen();
  console.locate(1, 1);
  console.write_line(block_bar(80));
  console.locate(25, 1);
  console.write_text(block_bar(80));
  console.locate(5, 4);
  console.write_line("Be sure printer is ready, and then");
  console.locate(6, 4);
  console.write_line("Press Enter to begin printing.");
  console.locate(10, 4);
  console.write_line("Press 'Q' to return to menu");
}

// Three empty lines, the score, the count, the heading, then one line for
// each pair of slots: the odd slot in column 15, the even one in column 57,
// an empty line between pairs and none after the last.
// True when the printer took the whole report.
bool print_report(Console& console, const SessionRecord& session) {
  PrinterChannel& printer = console.printer_channel();
  const auto& slot = session.missed_words;
  // Empty lines before each heading line: three, none, two; two after.
  constexpr std::array<int, 3> kLinesBefore = {3, 0, 2};
  const auto heading = score_heading(session);
  for (std::size_t i = 0; i < heading.size(); ++i) {
    for (int empty = 0; empty < kLinesBefore[i]; ++empty) printer.end_line();
    const HeadingLine& line = heading[i];
    printer.tab_to(line.tab_column);
    printer.write_text(line.text);
    if (line.number) printer.write_number(*line.number);
    printer.end_line();
  }
  printer.end_line();
  printer.end_line();
  for (int k = 1; k <= kPairLines; ++k) {
    if (k > 1) printer.end_line();
    printer.write_zoned("");
    printer.write_zoned(slot[2 * static_cast<std::size_t>(k) - 1]);
    printer.write_zoned("");
    printer.write_zoned("");
    printer.write_line(slot[2 * static_cast<std::size_t>(k)]);
  }
  return console.printer_end_printout();
}

}  // namespace

void print_missed_words(Console& console, const Settings& settings, const SessionRecord& session) {
  for (;;) {
    draw_first_screen(console);
    if (console.wait_key().upper_character() == 'Q') return;
    // A report the printer refuses or loses after a ready status is not
    // printed: it is treated as a printer that is not ready, so the user can
    // retry with every missed word still there.
    if (console.printer_status() == kPrinterReady && print_report(console, session)) return;
    const KeyPress answer = show_message_box(console, settings.sound_on(), "Printer not ready",
                                             "Abort or Retry (a/R)?");
    if (answer.upper_character() == 'A') return;
  }
}

}  // namespace orthix
