// One drill session: the count prompt with its quit question and maximum
// warning, the announcement and waits, the loading of the word table, and one
// pass per word (flash, pause, placeholders, entry, judging, feedback).
#include "drill/drill_session.h"

#include <cstdint>
#include <string>

#include "console/cp437_codes.h"
#include "drill/correct_feedback.h"
#include "drill/incorrect_feedback.h"
#include "widgets/message_box.h"

namespace orthix {

namespace {

constexpr std::int16_t kLargestCount = 100;
constexpr int kWordsLoaded = 400;
constexpr int kDrawableWords = 350;

const std::string kBar40(40, cp437::kFullBlock);
const std::string kWordBar(20, cp437::kFullBlock);
const std::string kBlankBar(30, ' ');
constexpr char kPlaceholder = cp437::kSmallSquare;

// How long a word stays visible: speed outer steps of speed x 100 empty steps
// each (at most 1,000,000 at speed 100, so 32 bits hold it).
std::int32_t word_pause_steps(std::int16_t speed) {
  if (speed <= 0) return 0;  // the outer loop would not run
  return std::int32_t{speed} * (std::int32_t{speed} * 100);
}

// The column where a word of `length` letters starts on the 40-column row.
std::int16_t word_column_for(std::size_t length) {
  return round_half_even(20.0f - static_cast<float>(length) / 2.0f);
}

// 1 to 350: the last 50 words of the list are loaded but never drawn.
std::int16_t draw_word_index(Console& console) {
  const float scaled = console.random_unit() * static_cast<float>(kDrawableWords);
  return static_cast<std::int16_t>(static_cast<int>(scaled) + 1);
}

void ask_one_word(Console& console, ProgramState& state, std::int16_t word_number) {
  console.clear_screen();
  console.set_color(3, 1);
  console.locate(1, 1);
  console.write_line(kBar40);
  console.locate(25, 1);
  console.write_text(kBar40);
  if (state.sound_off == 0) {
    console.play_tone(200, 3);
    console.play_tone(400, 5);
  }

  const std::int16_t word_index = draw_word_index(console);
  console.set_color(7, 1);
  console.locate(5, 16);
  console.write_text("Word #");
  console.write_number(word_number);
  console.end_line();

  std::string& word = state.words[static_cast<std::size_t>(word_index)];
  word = to_lower(word);
  const std::int16_t word_column = word_column_for(word.size());

  console.set_color(7, std::nullopt);
  console.locate(12, 10);
  console.write_line(kWordBar);
  console.set_color(0, 15);
  console.locate(12, word_column);
  console.write_text(word);
  console.set_color(15, 1);

  // The pause reads no key: whatever is typed now waits for the entry.
  console.count_steps(word_pause_steps(state.speed));

  console.locate(12, 10);
  console.write_line(kBlankBar);
  console.set_color(7, 1);
  console.locate(13, word_column);
  console.write_line(std::string(word.size(), kPlaceholder));
  console.set_color(15, 3);
  console.locate(25, 5);
  console.write_text(" Type in word and press [ENTER] ");
  console.set_color(14, 1);
  console.locate(13, word_column, 1, 0, 7);
  const std::string entry = console.input_line("");
  console.set_color(15, 1);
  const std::string answer = to_lower(entry);
  console.locate(std::nullopt, std::nullopt, 0, 7, 0);

  if (answer == word) {
    show_correct_feedback(console, state);
  } else {
    state.correct_word = word;
    ++state.missed_count;  // before the feedback: the first miss fills slot 1
    show_incorrect_feedback(console, state);
  }
}

}  // namespace

NextStep run_drill_session(Console& console, ProgramState& state, WordList& word_list) {
  console.set_color(15, 1);
  console.locate(12, 15);
  const std::string entry = console.input_line("How many words do you want to do? (1 - 100): ");
  state.word_count = round_half_even(parse_number(entry));

  if (state.word_count == 0) {
    show_message_box(console, state, "Quit (y/N)?", "", 11, 14, 15, 4, 8);
    return state.last_key == "Y" ? NextStep::closing_notice : NextStep::main_menu;
  }
  const char* const unit = state.word_count == 1 ? "word" : "words";
  if (state.word_count > kLargestCount) {
    console.beep();  // the warning bell sounds even with the sound switched off
    show_message_box(console, state, "Maximum is 100 per session", "", 11, 14, 15, 4, 8);
    return NextStep::main_menu;
  }

  console.locate(15, 28);
  console.write_text("OK, we'll do ");
  console.write_number(state.word_count);
  console.write_text(" ");
  console.write_text(unit);
  console.write_line(".");
  console.sleep_seconds(2);
  if (state.sound_off == 0) {
    console.play_tone(150, 3);
    console.play_tone(0, 5);
    console.play_tone(150, 6);
  }
  console.set_color(30, 1);
  console.locate(18, 34);
  console.write_line("GET READY...");
  console.set_color(15, 1);
  console.sleep_seconds(3);

  std::int16_t word_number = 1;
  word_list.rewind_word_list();
  for (int slot = 1; slot <= kWordsLoaded; ++slot) state.words[static_cast<std::size_t>(slot)] = word_list.next_word();
  console.set_width(40);

  const std::int16_t passes = state.word_count;
  for (std::int16_t pass = 1; pass <= passes; ++pass) {
    ask_one_word(console, state, word_number);
    ++word_number;
    if (state.continue_key == "Q") return NextStep::start_over;
  }
  return NextStep::results;
}

}  // namespace orthix
