// One drill session: the count prompt with its quit question and maximum
// warning, the announcement and waits, the loading of the word table, and one
// pass per word (flash, pause, placeholders, entry, judging, feedback).
#include "drill/drill_session.h"

#include <cstdint>
#include <span>
#include <string>

#include "console/cp437_codes.h"
#include "console/cp437_text.h"
#include "console/pc_color.h"
#include "console/tone.h"
#include "drill/correct_feedback.h"
#include "drill/incorrect_feedback.h"
#include "drill/word_draw.h"
#include "widgets/drawing.h"
#include "widgets/message_box.h"

namespace orthix {

namespace {

constexpr std::int16_t kLargestCount = 100;

const std::string kBlankBar(30, ' ');
constexpr char kPlaceholder = cp437::kSmallSquare;

constexpr Tone kPassTones[] = {{200, 3}, {400, 5}};
constexpr Tone kAnnouncementTones[] = {{150, 3}, {0, 5}, {150, 6}};
// The key that says a dictated word again during its entry.
constexpr std::uint8_t kSayAgainKey = scan::f5;

void play(Console& console, std::span<const Tone> tones) {
  for (const Tone& tone : tones) console.play_tone(tone.frequency, tone.ticks);
}

// How long a word stays visible: speed outer steps of speed x 100 empty steps
// each (at most 1,000,000 at speed 100, so 32 bits hold it).
std::int32_t word_pause_steps(std::int16_t speed) {
  if (speed <= 0) return 0;  // the outer loop would not run
  return std::int32_t{speed} * (std::int32_t{speed} * 100);
}

// The column where a word of `length` letters starts on the 40-column row.
std::int16_t word_column_for(std::size_t length) {
  return round_half_even(static_cast<double>(20.0f - static_cast<float>(length) / 2.0f));
}

// The pass's word: from the built-in table, lower-cased there, or the own
// list's next word as written.
std::string next_word(Console& console, SessionRecord& session, WordSource& source) {
  if (source.own) return draw_own_word(console, *source.own);
  std::string& word = session.words[static_cast<std::size_t>(draw_word_index(console))];
  word = to_lower(word);
  return word;
}

// The pass's entry. In a dictation F5 says the word again; every other key
// edits as ever.
std::string read_answer(Console& console, SpokenWords spoken, const std::string& heard) {
  if (spoken != SpokenWords::dictation) return console.input_line("");
  return console.input_line("", [&](KeyPress key) {
    if (key.is_scan(kSayAgainKey)) console.say(heard);
  });
}

// One pass: the word flashed, hidden, typed, judged and recorded. Returns the
// key that closed the feedback screen.
KeyPress ask_one_word(Console& console, const Settings& settings, SessionRecord& session, WordSource& source,
                      AnswerLog& log, SpokenWords spoken, std::int16_t word_number) {
  console.clear_screen();
  console.set_color(pc::cyan, pc::blue);
  console.locate(1, 1);
  console.write_line(block_bar(40));
  console.locate(25, 1);
  console.write_text(block_bar(40));
  if (settings.sound_on()) play(console, kPassTones);

  const std::string word = next_word(console, session, source);
  console.set_color(pc::light_grey, pc::blue);
  console.locate(5, 16);
  console.write_text("Word #");
  console.write_number(word_number);
  console.end_line();

  const std::int16_t word_column = word_column_for(word.size());

  console.set_color(pc::light_grey, std::nullopt);
  console.locate(12, 10);
  console.write_line(block_bar(20));
  // A dictation leaves the bar empty: the word is only heard.
  if (spoken != SpokenWords::dictation) {
    console.set_color(pc::black, pc::white);
    console.locate(12, word_column);
    console.write_text(word);
  }
  console.set_color(pc::white, pc::blue);

  // Said after the pass's tones, as the word comes on view; the voice does
  // not hold the program up, so the pause is as long as without it.
  const std::string heard = cp437_to_utf8(word);
  if (spoken != SpokenWords::off) console.say(heard);
  // The pause reads no key: whatever is typed now waits for the entry.
  console.count_steps(word_pause_steps(settings.speed));

  console.locate(12, 10);
  console.write_line(kBlankBar);
  console.set_color(pc::light_grey, pc::blue);
  console.locate(13, word_column);
  console.write_line(std::string(word.size(), kPlaceholder));
  console.set_color(pc::white, pc::cyan);
  console.locate(25, 5);
  console.write_text(" Type in word and press [ENTER] ");
  console.set_color(pc::yellow, pc::blue);
  console.locate(13, word_column, 1, 0, 7);
  const std::string entry = read_answer(console, spoken, heard);
  console.set_color(pc::white, pc::blue);
  console.locate(std::nullopt, std::nullopt, 0, 7, 0);

  const bool right = fold_case(entry) == fold_case(word);
  log.record_answer(JudgedAnswer{word, entry, right, settings.speed});
  if (right) {
    session.record_right();
    return show_correct_feedback(console, settings);
  }
  session.record_miss(word);
  return show_incorrect_feedback(console, settings, word);
}

}  // namespace

NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source) {
  NoAnswerLog nothing_kept;
  return run_drill_session(console, settings, session, source, nothing_kept);
}

NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source,
                           AnswerLog& log, SpokenWords spoken) {
  console.set_color(pc::white, pc::blue);
  console.locate(12, 15);
  const std::string entry = console.input_line("How many words do you want to do? (1 - 100): ");
  session.word_count = round_half_even(parse_number(entry));

  if (session.word_count == 0) {
    const KeyPress answer = show_message_box(console, settings.sound_on(), "Quit (y/N)?");
    return answer.upper_character() == 'Y' ? NextStep::closing_notice : NextStep::main_menu;
  }
  const char* const unit = session.word_count == 1 ? "word" : "words";
  if (session.word_count > kLargestCount) {
    console.beep();  // the warning bell sounds even with the sound switched off
    show_message_box(console, settings.sound_on(), "Maximum is 100 per session");
    return NextStep::main_menu;
  }

  console.locate(15, 28);
  console.write_text("OK, we'll do ");
  console.write_number(session.word_count);
  console.write_text(" ");
  console.write_text(unit);
  console.write_line(".");
  console.sleep_seconds(2);
  if (settings.sound_on()) play(console, kAnnouncementTones);
  console.set_color(pc::blinking(pc::yellow), pc::blue);
  console.locate(18, 34);
  console.write_line("GET READY...");
  console.set_color(pc::white, pc::blue);
  console.sleep_seconds(3);

  std::int16_t word_number = 1;
  if (!source.own) {
    source.built_in.rewind_word_list();
    for (int slot = 1; slot <= kWordTableSize; ++slot)
      session.words[static_cast<std::size_t>(slot)] = source.built_in.next_word();
  }
  console.set_width(40);

  // A negative count asks nothing, so there is no session to keep.
  if (session.word_count >= 1) {
    log.begin_session(source.own ? SessionStart{session.word_count, source.own->name, source.own->hash}
                                 : SessionStart{session.word_count, "", ""});
  }
  const std::int16_t passes = session.word_count;
  for (std::int16_t pass = 1; pass <= passes; ++pass) {
    const KeyPress key = ask_one_word(console, settings, session, source, log, spoken, word_number);
    ++word_number;
    if (key.upper_character() == 'Q') return NextStep::start_over;
  }
  return NextStep::results;
}

}  // namespace orthix
