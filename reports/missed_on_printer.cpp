// The missed-word report on the printer: a first screen asks for a ready
// printer, its status is tested once, and the 59-line report goes out as one
// printout. Not ready offers to abort or retry.
#include "reports/missed_on_printer.h"

#include <string>

#include "console/cp437_codes.h"
#include "widgets/message_box.h"

namespace orthix {

namespace {

const std::string kBar(80, cp437::kFullBlock);
// The status register reads 223 when the printer is not busy, selected, has
// paper and reports no error; any other byte, 0 for a missing port included,
// means not ready.
constexpr int kPrinterReady = 223;
constexpr int kPairLines = 25;  // slots (1, 2) to (49, 50)

void draw_first_screen(Console& console) {
  // Background 15 shows as light grey.
  console.set_color(1, 15);
  console.set_width(80);
  console.clear_screen();
  console.locate(1, 1);
  console.write_line(kBar);
  console.locate(25, 1);
  console.write_text(kBar);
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
void print_report(Console& console, const ProgramState& state) {
  const auto& slot = state.missed_words;
  console.printer_end_line();
  console.printer_end_line();
  console.printer_end_line();
  console.printer_tab_to(35);
  console.printer_write_text(" You got ");
  console.printer_write_number(state.score);
  console.printer_end_line();
  console.printer_tab_to(32);
  console.printer_write_text("correct out of ");
  console.printer_write_number(state.word_count);
  console.printer_end_line();
  console.printer_end_line();
  console.printer_end_line();
  console.printer_tab_to(30);
  console.printer_write_line("Words you missed were...");
  console.printer_end_line();
  console.printer_end_line();
  for (int k = 1; k <= kPairLines; ++k) {
    if (k > 1) console.printer_end_line();
    console.printer_write_zoned("");
    console.printer_write_zoned(slot[static_cast<std::size_t>(2 * k - 1)]);
    console.printer_write_zoned("");
    console.printer_write_zoned("");
    console.printer_write_line(slot[static_cast<std::size_t>(2 * k)]);
  }
  console.printer_end_printout();
}

}  // namespace

void print_missed_words(Console& console, ProgramState& state) {
  for (;;) {
    draw_first_screen(console);
    if (to_upper(console.wait_key()) == "Q") return;
    if (console.printer_status() == kPrinterReady) {
      print_report(console, state);
      return;
    }
    show_message_box(console, state, "Printer not ready", "Abort or Retry (a/R)?", 11, 14, 15, 4, 8);
    if (state.last_key == "A") return;
  }
}

}  // namespace orthix
