// The whole program: the title once, then the start-over point and the main
// menu with its dispatch, and the one way out through the closing notice.
#include "app/run_program.h"

#include <string>

#include "app/next_step.h"
#include "app/sound_options.h"
#include "app/speed_options.h"
#include "console/cp437_codes.h"
#include "drill/drill_session.h"
#include "drill/word_list.h"
#include "reports/results_screen.h"
#include "screens/closing_notice.h"
#include "screens/instructions.h"
#include "screens/title_screen.h"
#include "widgets/menu_selector.h"

namespace orthix {
namespace {

constexpr std::int16_t kDefaultSpeed = 50;
using cp437::kFullBlock;
constexpr std::string_view kProductLine = " O-r-t-h-i - X  1.2 ";
constexpr std::string_view kCreditText = " Orthix Software Co. ";

// The main menu's choices.
constexpr std::int16_t kSoundOptions = 2;
constexpr std::int16_t kSpeedOptions = 3;
constexpr std::int16_t kReadInstructions = 4;
constexpr std::int16_t kQuit = 5;

void start_over(Console& console, ProgramState& state) {
  reset_program_state(console, state);
  console.set_pages(0, 0);
  console.set_width(80);
  console.set_color(15, 1);
  console.clear_screen();
  // The series of drawn words depends on the time of day of every start.
  console.seed_random(console.seconds_since_midnight());
  state.speed = kDefaultSpeed;
}

// Rows 24 and 25 are written without a line end, so nothing scrolls.
void draw_main_menu_screen(Console& console) {
  console.set_width(80);
  console.set_color(15, 1);
  console.clear_screen();
  console.write_line(std::string(80, kFullBlock));
  console.set_color(14, 0);
  console.locate(3, 30);
  console.write_line(kProductLine);
  console.set_color(15, 1);
  console.locate(25, 1);
  console.write_text(std::string(80, kFullBlock));
  console.set_color(1, 15);  // background 15 shows as light grey
  console.locate(25, 30, 0);
  console.write_text(kCreditText);
}

// Cells of code 0 on blue; the foreground stays as it is.
void erase_row_18(Console& console) {
  console.set_color(std::nullopt, 1);
  console.locate(18, 5);
  console.write_line(std::string(75, '\0'));
}

// The inner loop. Returns start_over or closing_notice.
NextStep run_main_menu(Console& console, ProgramState& state, WordList& word_list) {
  for (;;) {
    draw_main_menu_screen(console);
    select_from_menu(console, state, 5, 10, 15, 0, "Begin", "Sound Options", "Speed Options", "Read Instructions",
                     "Quit", "");
    if (state.menu_choice == kSoundOptions) {
      show_sound_options(console, state);
      continue;
    }
    if (state.menu_choice == kSpeedOptions) {
      show_speed_options(console, state);
      continue;
    }
    erase_row_18(console);
    if (state.menu_choice == kQuit) return NextStep::closing_notice;
    if (state.menu_choice == kReadInstructions) {
      show_instructions(console);
      continue;
    }
    // 1 ("Begin"), and every other number a digit key can give.
    NextStep next = run_drill_session(console, state, word_list);
    if (next == NextStep::main_menu) continue;
    if (next == NextStep::results) next = show_results(console, state);
    return next == NextStep::closing_notice ? NextStep::closing_notice : NextStep::start_over;
  }
}

}  // namespace

void reset_program_state(Console& console, ProgramState& state) {
  state = ProgramState{};
  console.silence();
}

int run_program(Console& console, ProgramState& state) {
  WordList word_list;
  show_title_screen(console);
  for (;;) {
    start_over(console, state);
    if (run_main_menu(console, state, word_list) == NextStep::closing_notice) break;
  }
  show_closing_notice(console);
  return 0;
}

}  // namespace orthix
