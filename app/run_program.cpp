// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The whole program: the title once, then the start-over point and the main
// menu with its dispatch, and the one way out through the closing notice.
#include "app/run_program.h"

#include <string>
#include <string_view>

#include "app/sound_options.h"
#include "app/speed_options.h"
#include "console/pc_color.h"
#include "record/next_step.h"
#include "reports/results_screen.h"
#include "screens/closing_notice.h"
#include "screens/instructions.h"
#include "screens/title_screen.h"
#include "widgets/drawing.h"
#include "widgets/menu_selector.h"

namespace orthix {
namespace {

constexpr std::string_view kProductLine = " O-r-t-h-i - X  1.2 ";
constexpr std::string_view kCreditText = " Orthix Software Co. ";

constexpr std::string_view kMainMenu[] = {"Begin", "Sound Options", "Speed Options", "Read Instructions", "Quit"};
// The main menu's choices.
constexpr std::int16_t kSoundOptions = 2;
constexpr std::int16_t kSpeedOptions = 3;
constexpr std::int16_t kReadInstructions = 4;
constexpr std::int16_t kQuit = 5;

void start_over(Drill& drill, ProgramRecord& record) {
  Console& console = drill.console();
  reset_program_state(console, record);
  drill.clear_word_table();
  console.set_pages(0, 0);
  console.set_width(80);
  console.set_color(pc::white, pc::blue);
  console.clear_screen();
  // The series of drawn words depends on the time of day of every start.
  console.seed_random(static_cast<double>(console.seconds_since_midnight()));
  // As the run was started: speed 50 and the sound on unless it said otherwise.
  record.settings = record.starting;
}

// Rows 24 and 25 are written without a line end, so nothing scrolls.
void draw_main_menu_screen(Console& console) {
  console.set_width(80);
  console.set_color(pc::white, pc::blue);
  console.clear_screen();
  console.write_line(block_bar(80));
  console.set_color(pc::yellow, pc::black);
  console.locate(3, 30);
  console.write_line(kProductLine);
  console.set_color(pc::white, pc::blue);
  console.locate(25, 1);
  console.write_text(block_bar(80));
  console.set_color(pc::blue, pc::white);  // background 15 shows as light grey
  console.locate(25, 30, 0);
  console.write_text(kCreditText);
}

// Cells of code 0 on blue; the foreground stays as it is.
void erase_row_18(Console& console) {
  console.set_color(std::nullopt, pc::blue);
  console.locate(18, 5);
  console.write_line(std::string(75, '\0'));
}

// The inner loop. Returns start_over or closing_notice.
NextStep run_main_menu(Drill& drill, ProgramRecord& record) {
  Console& console = drill.console();
  for (;;) {
    draw_main_menu_screen(console);
    const std::int16_t choice = select_from_menu(console, kMainMenu);
    if (choice == kSoundOptions) {
      show_sound_options(console, record.settings);
      continue;
    }
    if (choice == kSpeedOptions) {
      show_speed_options(console, record.settings);
      continue;
    }
    erase_row_18(console);
    if (choice == kQuit) return NextStep::closing_notice;
    if (choice == kReadInstructions) {
      show_instructions(console);
      continue;
    }
    // 1 ("Begin"), and every other number a digit key can give.
    NextStep next = drill.run_drill_session(record.settings, record.session);
    if (next == NextStep::main_menu) continue;
    if (next == NextStep::results) next = show_results(console, record.settings, record.session);
    return next == NextStep::closing_notice ? NextStep::closing_notice : NextStep::start_over;
  }
}

}  // namespace

void reset_program_state(Console& console, ProgramRecord& record) {
  record.settings = Settings{};
  record.session = SessionRecord{};
  console.silence();
}

int run_program(Drill& drill, ProgramRecord& record) {
  Console& console = drill.console();
  show_title_screen(console);
  for (;;) {
    start_over(drill, record);
    if (run_main_menu(drill, record) == NextStep::closing_notice) break;
  }
  show_closing_notice(console);
  return 0;
}

int run_program(Console& console, ProgramRecord& record, AnswerLog& log) {
  Drill drill(console, record.words, log, record.spoken);
  return run_program(drill, record);
}

}  // namespace orthix
