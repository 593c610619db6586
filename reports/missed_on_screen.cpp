// The score and the first 50 missed words on one 80-column screen, three to
// a row in fixed 14-column zones, until a key is pressed.
#include "reports/missed_on_screen.h"

#include <string>

#include "console/cp437_codes.h"

namespace orthix {

namespace {

const std::string kRule(80, cp437::kDoubleHorizontal);
constexpr int kFullRows = 16;         // rows 5-20: slots 1-48

}  // namespace

void list_missed_on_screen(Console& console, const ProgramState& state) {
  const auto& slot = state.missed_words;
  console.set_color(15, 1);
  console.clear_screen();
  console.set_color(14);
  console.tab_to(35);
  console.write_text(" You got ");
  console.write_number(state.score);
  console.end_line();
  console.tab_to(32);
  console.write_text("correct out of ");
  console.write_number(state.word_count);
  console.end_line();
  console.tab_to(30);
  console.write_line("Words you missed were...");
  console.set_color(5);
  console.write_line(kRule);
  console.set_color(15);
  // The empty first zone moves every row on to column 15; an empty slot still
  // takes its zone, so the words after it stay in their columns.
  for (int k = 0; k < kFullRows; ++k) {
    console.write_zoned("");
    console.write_zoned(slot[static_cast<std::size_t>(3 * k + 1)]);
    console.write_zoned(slot[static_cast<std::size_t>(3 * k + 2)]);
    console.write_line(slot[static_cast<std::size_t>(3 * k + 3)]);
  }
  console.write_zoned("");
  console.write_zoned(slot[49]);
  console.write_line(slot[50]);
  // Row 25 is not cleared: the rest of it keeps the results screen's bar.
  console.locate(25, 2);
  console.write_text("Press Any Key...");
  console.wait_key();
}

}  // namespace orthix
