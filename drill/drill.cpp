// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One drill session: the count prompt with its quit question and maximum
// warning, the announcement and waits, the loading of the word table, and one
// pass per word (flash, pause, placeholders, entry, judging, feedback).
#include "drill/drill.h"

#include <cstdint>
#include <span>
#include <string>

#include "console/cp437_codes.h"
#include "console/cp437_text.h"
#include "console/pc_color.h"
#include "console/text_units.h"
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

}  // namespace

Drill::Drill(Console& console, WordSource& source, AnswerLog& log, SpokenWords spoken)
    : console_(console), source_(source), log_(log), spoken_(spoken) {}

NextStep Drill::run_drill_session(const Settings& settings, SessionRecord& session) {
  if (const std::optional<NextStep> instead = read_word_count(settings, session)) return *instead;
  announce(settings, session.word_count);

  std::int16_t word_number = 1;
  begin_list(session.word_count);
  console_.set_width(40);

  // A negative count asks nothing.
  const std::int16_t passes = session.word_count;
  for (std::int16_t pass = 1; pass <= passes; ++pass) {
    const KeyPress key = ask_one_word(settings, session, word_number);
    ++word_number;
    if (key.upper_character() == 'Q') return NextStep::start_over;
  }
  return NextStep::results;
}

std::optional<NextStep> Drill::read_word_count(const Settings& settings, SessionRecord& session) {
  console_.set_color(pc::white, pc::blue);
  console_.locate(12, 15);
  const std::string entry = console_.input_line("How many words do you want to do? (1 - 100): ");
  session.word_count = round_half_even(parse_number(entry));

  if (session.word_count == 0) {
    const KeyPress answer = show_message_box(console_, settings.sound_on(), "Quit (y/N)?");
    return answer.upper_character() == 'Y' ? NextStep::closing_notice : NextStep::main_menu;
  }
  if (session.word_count > kLargestCount) {
    console_.beep();  // the warning bell sounds even with the sound switched off
    show_message_box(console_, settings.sound_on(), "Maximum is 100 per session");
    return NextStep::main_menu;
  }
  return std::nullopt;
}

void Drill::announce(const Settings& settings, std::int16_t word_count) {
  console_.locate(15, 28);
  console_.write_text("OK, we'll do ");
  console_.write_number(word_count);
  console_.write_text(" ");
  console_.write_text(word_count == 1 ? "word" : "words");
  console_.write_line(".");
  console_.sleep_seconds(2);
  if (settings.sound_on()) play(console_, kAnnouncementTones);
  console_.set_color(pc::blinking(pc::yellow), pc::blue);
  console_.locate(18, 34);
  console_.write_line("GET READY...");
  console_.set_color(pc::white, pc::blue);
  console_.sleep_seconds(3);
}

void Drill::begin_list(std::int16_t word_count) {
  SessionStart start{word_count, "", ""};
  start.words_came = spoken_;
  if (source_.own) {
    start.capitals_counted = source_.capitals_count;
    start.list_name = source_.own->name;
    start.list_hash = source_.own->hash;
    start.list_path = source_.own->path;
    start.list_title = source_.own->title;
  } else {
    source_.built_in.rewind_word_list();
    for (std::size_t slot = 1; slot < word_table_.size(); ++slot) word_table_[slot] = source_.built_in.next_word();
  }
  // A session that asks nothing is not kept.
  if (word_count >= 1) log_.begin_session(start);
}

std::string Drill::next_word(std::string& sentence) {
  sentence.clear();
  if (source_.own) {
    OwnWordList& own = *source_.own;
    std::string word = draw_own_word(console_, own);
    const std::size_t drawn = own.round[own.next - 1];
    if (drawn < own.sentences.size()) sentence = own.sentences[drawn];
    return word;
  }
  std::string& word = word_table_[static_cast<std::size_t>(draw_word_index(console_))];
  word = to_lower(word);
  return word;
}

KeyPress Drill::ask_one_word(const Settings& settings, SessionRecord& session, std::int16_t word_number) {
  console_.clear_screen();
  console_.set_color(pc::cyan, pc::blue);
  console_.locate(1, 1);
  console_.write_line(block_bar(40));
  console_.locate(25, 1);
  console_.write_text(block_bar(40));
  if (settings.sound_on()) play(console_, kPassTones);

  std::string sentence;
  const std::string word = next_word(sentence);
  // Only a dictation says a word's sentence.
  if (spoken_ != SpokenWords::dictation) sentence.clear();
  console_.set_color(pc::light_grey, pc::blue);
  console_.locate(5, 16);
  console_.write_text("Word #");
  console_.write_number(word_number);
  console_.end_line();

  const std::int16_t word_column = word_column_for(text_length(word));
  show_word(word, word_column);
  // Said after the pass's tones, as the word comes on view; the voice does
  // not hold the program up, so the pause is as long as without it (a
  // sentence not said by its end goes on over the squares).
  if (spoken_ != SpokenWords::off) console_.say(word, sentence);
  // The pause reads no key: whatever is typed now waits for the entry.
  console_.count_steps(word_pause_steps(settings.speed));
  hide_word(text_length(word), word_column);

  const std::string entry = read_answer(word, sentence);
  console_.set_color(pc::white, pc::blue);
  console_.locate(std::nullopt, std::nullopt, 0, 7, 0);

  const bool right = judged_right(entry, word);
  log_.record_answer(JudgedAnswer::from_code_page(word, entry, right, settings.speed));
  if (right) {
    session.record_right();
    return show_correct_feedback(console_, settings);
  }
  session.record_miss(word);
  return show_incorrect_feedback(console_, settings, word);
}

// The answer against the word "without regard to case": the code page's
// rule for the built-in words and for whatever the code page holds; an own
// list's word or an answer beyond the code page composed and compared by
// Unicode's simple case folding (no other likeness: "e" is not "é").
bool Drill::judged_right(const std::string& entry, const std::string& word) const {
  // Capitals count only when asked for, and only for an own list's words.
  if (source_.own && source_.capitals_count) return entry == word;
  if (source_.own && (has_beyond(entry) || has_beyond(word)) && console_.unicode() != nullptr) {
    if (const UnicodeRules* rules = console_.unicode()->rules())
      return rules->folded(cp437_to_utf8(entry)) == rules->folded(cp437_to_utf8(word));
  }
  return fold_case(entry) == fold_case(word);
}

// The word bar on row 12 with the word in it; a dictation leaves the bar
// empty, the word is only heard.
void Drill::show_word(const std::string& word, std::int16_t word_column) {
  console_.set_color(pc::light_grey, std::nullopt);
  console_.locate(12, 10);
  console_.write_line(block_bar(20));
  if (spoken_ != SpokenWords::dictation) {
    console_.set_color(pc::black, pc::white);
    console_.locate(12, word_column);
    console_.write_text(word);
  }
  console_.set_color(pc::white, pc::blue);
}

// The bar cleared, a placeholder square under each letter, the prompt on the
// bottom bar and the cursor where the entry starts.
void Drill::hide_word(std::size_t length, std::int16_t word_column) {
  console_.locate(12, 10);
  console_.write_line(kBlankBar);
  console_.set_color(pc::light_grey, pc::blue);
  console_.locate(13, word_column);
  console_.write_line(std::string(length, kPlaceholder));
  console_.set_color(pc::white, pc::cyan);
  console_.locate(25, 5);
  console_.write_text(" Type in word and press [ENTER] ");
  console_.set_color(pc::yellow, pc::blue);
  console_.locate(13, word_column, 1, 0, 7);
}

// The pass's entry. In a dictation F5 says the word (with its sentence)
// again; every other key edits as ever.
std::string Drill::read_answer(const std::string& word, const std::string& sentence) {
  if (spoken_ != SpokenWords::dictation) return console_.input_line("");
  return console_.input_line("", [&](KeyPress key) {
    if (key.is_scan(kSayAgainKey)) console_.say(word, sentence);
  });
}

}  // namespace orthix
