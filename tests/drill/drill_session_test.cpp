// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One drill session driven directly on the headless host: the count prompt,
// the announcement and waits, the draws, the word's pause, the entry, judging
// and the way the session ends.
#include "drill/drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/program_record.h"
#include "tests/drill/drawn_words.h"
#include "tests/drill/recording_host.h"

namespace orthix {
namespace {

using testing::centring_column;
using testing::expected_slots;
using testing::list_words;
using testing::RecordingHost;
using testing::ShownPicture;

using testing::kTick;
// With the sound off the session waits 2 s (36 ticks) and 3 s (55 ticks)
// before the first word: 91 ticks, exactly 5 seconds.
constexpr double kFirstWordAt = 91 * kTick;

// The first moment after the count prompt (typed at once) that the program
// waited for a key.
double first_key_wait_after_count(const RecordingHost& host) {
  for (const double at : host.key_waits)
    if (at > 0) return at;
  return -1;
}

// One session's world: the host, the console and the state as the main menu
// leaves them (80 columns, white on blue, speed 50, sound on).
struct DrillWorld {
  RecordingHost host;
  Console console{host};
  ProgramRecord state;
  WordSource source;
  NoAnswerLog log;
  Drill drill{console, source, log, SpokenWords::off};
  std::optional<NextStep> result;

  DrillWorld() {
    console.set_width(80);
    console.set_color(15, 1);
    console.clear_screen();
    state.settings.speed = 50;
  }

  // True when the session returned; false when it waited for a key the
  // script does not have.
  bool run() {
    try {
      result = drill.run_drill_session(state.settings, state.session);
      return true;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }

  // Seeds the generator so that the first draw gives `slot`.
  void seed_for_first_slot(int slot) {
    for (int k = 0; k < 65536; ++k) {
      console.seed_random(1.0 + k / 1048576.0);
      if (expected_slots(console.random().state(), 1)[0] == slot) return;
    }
    ADD_FAILURE() << "no seed draws slot " << slot;
  }

  // The pictures shown while a word stood in its bar.
  std::vector<const ShownPicture*> word_pictures() const {
    std::vector<const ShownPicture*> found;
    for (const ShownPicture& p : host.shown)
      if (p.width == 40 && p.cell(12, 10).code == 219 && p.cell(12, 29).code == 219) found.push_back(&p);
    return found;
  }
};

struct Session : ::testing::Test, DrillWorld {
  const std::vector<std::string> words = list_words();
};

TEST(CountPrompt, EntryIsReadRoundedAndAnnounced) {
  struct Case {
    const char* typed;
    std::int16_t count;
    const char* announcement;
  };
  const Case cases[] = {
      {"12abc", 12, "OK, we'll do  12  words."}, {"2.5", 2, "OK, we'll do  2  words."},
      {"3.5", 4, "OK, we'll do  4  words."},     {"100.5", 100, "OK, we'll do  100  words."},
      {"1", 1, "OK, we'll do  1  word."},        {"1 0", 10, "OK, we'll do  10  words."},
      {"-3", -3, "OK, we'll do -3  words."},
  };
  for (const Case& c : cases) {
    DrillWorld d;
    d.state.settings.sound_off = 1;
    d.host.type(std::string(c.typed) + "\r");
    const bool returned = d.run();
    const auto& h = d.host;
    const auto& st = d.state;
    EXPECT_EQ(st.session.word_count, c.count) << c.typed;
    // The prompt was on view while the count was typed.
    ASSERT_FALSE(h.shown.empty());
    const ShownPicture& prompt = h.shown.front();
    EXPECT_EQ(prompt.text(12, 15, 59), "How many words do you want to do? (1 - 100): ") << c.typed;
    EXPECT_EQ(prompt.cell(12, 15).attribute, Cell::make(' ', 15, 1, false).attribute);
    // The announcement and the blinking GET READY... during the 3 s wait.
    const ShownPicture* ready = nullptr;
    for (const ShownPicture& p : h.shown)
      if (p.width == 80 && p.text(18, 34, 45) == "GET READY...") ready = &p;
    ASSERT_NE(ready, nullptr) << c.typed;
    const std::string said = c.announcement;
    EXPECT_EQ(ready->text(15, 28, 27 + static_cast<int>(said.size())), said) << c.typed;
    EXPECT_EQ(ready->cell(15, 28).attribute, Cell::make(' ', 15, 1, false).attribute);
    EXPECT_EQ(ready->cell(18, 34), Cell::make('G', 14, 1, true));
    if (c.count < 1) {
      EXPECT_EQ(d.result, NextStep::results) << c.typed;
      EXPECT_TRUE(d.word_pictures().empty());
    } else {
      EXPECT_FALSE(returned) << c.typed;  // waiting at the first word's entry
    }
  }
}

TEST_F(Session, NegativeCountLoadsTheListAndAsksNothing) {
  host.type("-3\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.score, 0);
  EXPECT_EQ(state.session.missed_count, 0);
  for (int n = 1; n <= 400; ++n)
    EXPECT_EQ(drill.word_table()[static_cast<std::size_t>(n)], words[static_cast<std::size_t>(n)]);
  EXPECT_EQ(console.screen().width(), 40);
  std::vector<int> frequencies;
  for (const ToneEvent& t : host.tones) frequencies.push_back(t.frequency);
  EXPECT_EQ(frequencies, (std::vector<int>{150, 0, 150}));
}

TEST(CountPrompt, ZeroAsksWhetherToQuitAndOnlyYQuits) {
  for (const char* typed : {"abc", "", "0.4", "0"}) {
    DrillWorld open;
    open.host.type(std::string(typed) + "\r");
    EXPECT_FALSE(open.run()) << typed;  // waiting in the box
    EXPECT_EQ(open.state.session.word_count, 0) << typed;
    EXPECT_EQ(open.console.screen().visible_page(), 1) << typed;
    EXPECT_EQ(open.host.shown.back().text(12, 34, 44), "Quit (y/N)?") << typed;
    EXPECT_EQ(open.host.shown.back().cell(12, 34), Cell::make('Q', 15, 4, false)) << typed;

    struct Answer {
      const char* key;
      NextStep step;
    };
    for (const Answer a :
         {Answer{"y", NextStep::closing_notice}, Answer{"Y", NextStep::closing_notice},
          Answer{"n", NextStep::main_menu}, Answer{"\r", NextStep::main_menu}, Answer{"x", NextStep::main_menu}}) {
      DrillWorld d;
      d.host.type(std::string(typed) + "\r" + a.key);
      ASSERT_TRUE(d.run()) << typed << " " << a.key;
      EXPECT_EQ(d.result, a.step) << typed << " " << a.key;
      // Nothing was loaded and the screen is still the 80-column one.
      EXPECT_EQ(d.drill.word_table()[1], "") << typed;
      EXPECT_EQ(d.console.screen().width(), 80);
      EXPECT_EQ(d.console.screen().visible_page(), 0);
    }
  }
}

TEST(CountPrompt, AboveOneHundredRingsTheBellAndWarnsEvenWithSoundOff) {
  struct Case {
    const char* typed;
    std::int16_t sound_off;
  };
  // A count too large for a 16-bit number counts as the largest one.
  for (const Case c : {Case{"101", 0}, Case{"101", 1}, Case{"1E9", 1}}) {
    DrillWorld open;
    open.state.settings.sound_off = c.sound_off;
    open.host.type(std::string(c.typed) + "\r");
    EXPECT_FALSE(open.run()) << c.typed;  // waiting in the box
    EXPECT_EQ(open.host.bells.size(), 1u) << c.typed;
    EXPECT_EQ(open.host.shown.back().text(12, 27, 52), "Maximum is 100 per session") << c.typed;
    EXPECT_EQ(open.host.tones.size(), c.sound_off == 0 ? 2u : 0u) << c.typed;  // only the box's own

    DrillWorld d;
    d.state.settings.sound_off = c.sound_off;
    d.host.type(std::string(c.typed) + "\ry");
    ASSERT_TRUE(d.run()) << c.typed;
    EXPECT_EQ(d.result, NextStep::main_menu) << c.typed;  // whatever the key
    EXPECT_GT(d.state.session.word_count, 100) << c.typed;
    EXPECT_EQ(d.host.bells.size(), 1u);
    EXPECT_EQ(d.drill.word_table()[1], "");
    EXPECT_EQ(d.console.screen().width(), 80);
  }
}

TEST_F(Session, AsksTheWordsTheGeneratorGivesAtTheirCentringColumns) {
  console.seed_random(12345.678);
  const std::vector<int> slots = expected_slots(console.random().state(), 30);
  state.settings.speed = 1;
  state.settings.sound_off = 1;
  host.type("30\r");
  for (int i = 0; i < 30; ++i) host.type("x\r ");  // every answer wrong
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.missed_count, 30);
  EXPECT_EQ(state.session.score, 0);

  const std::vector<const ShownPicture*> shown = word_pictures();
  ASSERT_EQ(shown.size(), 30u);
  for (std::size_t i = 0; i < 30; ++i) {
    const std::string& word = words[static_cast<std::size_t>(slots[i])];
    EXPECT_EQ(state.session.missed_words[i + 1], word) << i;
    const ShownPicture& p = *shown[i];
    const std::string heading = "Word # " + std::to_string(i + 1) + " ";
    EXPECT_EQ(p.text(5, 15, 15 + static_cast<int>(heading.size())), " " + heading);
    EXPECT_EQ(p.cell(5, 16).foreground(), 7);
    const int column = centring_column(word.size());
    for (int c = 10; c <= 29; ++c) {
      const bool in_word = c >= column && c < column + static_cast<int>(word.size());
      const Cell cell = p.cell(12, c);
      if (in_word) {
        EXPECT_EQ(cell, Cell::make(static_cast<std::uint8_t>(word[static_cast<std::size_t>(c - column)]), 0, 7, false))
            << word << " col " << c;
      } else {
        EXPECT_EQ(cell, Cell::make(219, 7, 1, false)) << word << " col " << c;
      }
    }
    EXPECT_EQ(p.cell(1, 1), Cell::make(219, 3, 1, false));
    EXPECT_EQ(p.cell(25, 40), Cell::make(219, 3, 1, false));
  }
  for (int n = 1; n <= 400; ++n)
    EXPECT_EQ(drill.word_table()[static_cast<std::size_t>(n)], words[static_cast<std::size_t>(n)]);
}

TEST_F(Session, WordStaysInViewForSpeedSquaredTimesOneHundredSteps) {
  for (const int speed : {1, 7, 50, 100}) {
    DrillWorld d;
    d.state.settings.speed = static_cast<std::int16_t>(speed);
    d.state.settings.sound_off = 1;
    d.host.type("1\r");
    d.host.type("x\r", 1000);  // typed long after the pause
    d.run();
    const auto& h = d.host;
    std::size_t i = 0;
    while (i < h.shown.size() && !(h.shown[i].width == 40 && h.shown[i].cell(12, 10).code == 219)) ++i;
    ASSERT_LT(i + 1, h.shown.size()) << speed;
    const ShownPicture& word = h.shown[i];
    const ShownPicture& entry = h.shown[i + 1];
    EXPECT_NEAR(word.at, kFirstWordAt, 1e-9) << speed;
    EXPECT_NEAR(entry.at - word.at, speed * speed * 100 * kSecondsPerStep, 1e-9) << speed;

    // Then the bar is gone, the placeholders stand under the word, the
    // legend is on row 25 and the block cursor waits at the first square.
    const int column = [&] {
      int c = 10;
      while (word.cell(12, c).code == 219) ++c;
      return c;
    }();
    int letters = 0;
    while (word.cell(12, column + letters).code != 219) ++letters;
    EXPECT_EQ(column, centring_column(static_cast<std::size_t>(letters))) << speed;
    EXPECT_EQ(entry.text(12, 10, 39), std::string(30, ' ')) << speed;
    for (int c = 10; c <= 39; ++c) EXPECT_EQ(entry.cell(12, c).background(), 1) << c;
    EXPECT_EQ(entry.text(13, column - 1, column + letters),
              " " + std::string(static_cast<std::size_t>(letters), '\xFE') + " ");
    EXPECT_EQ(entry.cell(13, column), Cell::make(254, 7, 1, false));
    EXPECT_EQ(entry.text(25, 1, 40), "\xDB\xDB\xDB\xDB Type in word and press [ENTER] \xDB\xDB\xDB\xDB");
    EXPECT_EQ(entry.cell(25, 5).attribute, Cell::make(' ', 15, 3, false).attribute);
    EXPECT_EQ(entry.cell(25, 1), Cell::make(219, 3, 1, false));
    EXPECT_TRUE(entry.cursor_visible);
    EXPECT_EQ(entry.cursor_row, 13);
    EXPECT_EQ(entry.cursor_column, column);
  }
}

TEST(Judging, LetterCaseNeverMattersAnyOtherDifferenceDoes) {
  struct Case {
    const char* typed;
    bool right;
  };
  for (const Case c : {Case{"ZePPelin", true}, Case{"zeppelin", true}, Case{"ZEPPELIN", true}, Case{"zeppelinn", false},
                       Case{"zeppeli", false}, Case{"zepelin", false}}) {
    DrillWorld d;
    d.state.settings.sound_off = 1;
    d.seed_for_first_slot(350);
    auto& h = d.host;
    const auto& st = d.state;
    h.type(std::string("1\r") + c.typed + "\r ");
    d.run();
    EXPECT_EQ(d.result, NextStep::results) << c.typed;
    EXPECT_EQ(st.session.score, c.right ? 1 : 0) << c.typed;
    EXPECT_EQ(st.session.missed_count, c.right ? 0 : 1) << c.typed;
    EXPECT_EQ(st.session.last_missed_word, c.right ? "" : "zeppelin") << c.typed;
    EXPECT_EQ(st.session.missed_words[1], c.right ? "" : "zeppelin") << c.typed;
  }
}

// One word of every length the list has, each the first word of a session:
// where it stands in its bar, the squares under it, the block cursor on the
// first square, and the cursor hidden again once the answer is in.
TEST(WordDisplay, EveryLengthStartsAtItsHalfEvenColumn) {
  struct Case {
    int slot;
    const char* word;
    int column;
  };
  const Case cases[] = {
      {318, "cow", 18},        {12, "ache", 18},          {2, "snide", 18},          {1, "phlegm", 17},
      {4, "believe", 16},      {7, "diskette", 16},       {9, "character", 16},      {6, "television", 15},
      {15, "responsible", 14}, {101, "aerodynamics", 14}, {93, "schizophrenia", 14},
  };
  for (const Case& c : cases) {
    DrillWorld d;
    d.state.settings.sound_off = 1;
    d.seed_for_first_slot(c.slot);
    d.host.type("1\r");
    d.host.type("x\r", 1000);         // typed long after the pause: the squares are on view first
    EXPECT_FALSE(d.run()) << c.word;  // waiting at the feedback legend
    const std::string word = c.word;
    const int last = c.column + static_cast<int>(word.size()) - 1;

    const std::vector<const ShownPicture*> shown = d.word_pictures();
    ASSERT_EQ(shown.size(), 1u) << word;
    EXPECT_EQ(shown[0]->text(12, 10, 29), std::string(static_cast<std::size_t>(c.column - 10), '\xDB') + word +
                                              std::string(static_cast<std::size_t>(29 - last), '\xDB'))
        << word;

    const ShownPicture* entry = nullptr;
    for (const ShownPicture& p : d.host.shown)
      if (entry == nullptr && p.width == 40 && p.cursor_visible) entry = &p;
    ASSERT_NE(entry, nullptr) << word;
    EXPECT_EQ(entry->text(13, 1, 40), std::string(static_cast<std::size_t>(c.column - 1), ' ') +
                                          std::string(word.size(), '\xFE') +
                                          std::string(static_cast<std::size_t>(40 - last), ' '))
        << word;
    EXPECT_EQ(entry->cursor_row, 13) << word;
    EXPECT_EQ(entry->cursor_column, c.column) << word;
    EXPECT_EQ(entry->cursor_shape, (CursorShape{0, 7})) << word;  // a full block

    const ShownPicture& legend = d.host.shown.back();
    EXPECT_EQ(legend.text(25, 1, 40), " [Q]= Quit    [Any Other Key]= Continue ") << word;
    EXPECT_FALSE(legend.cursor_visible) << word;
    EXPECT_EQ(d.console.screen().cursor_shape(), (CursorShape{7, 0})) << word;
  }
}

TEST_F(Session, PlaysTheAnnouncementAndPassTonesWithSoundOn) {
  seed_for_first_slot(350);
  host.type("1\r");
  host.type("zeppelin\r ", 1000);
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.score, 1);
  const std::vector<ToneEvent> expected = {
      {150, 36 * kTick, 3 * kTick}, {0, 39 * kTick, 5 * kTick},    {150, 44 * kTick, 6 * kTick},
      {200, 99 * kTick, 3 * kTick}, {400, 102 * kTick, 5 * kTick},
  };
  ASSERT_EQ(host.tones.size(), expected.size() + 40);  // then the right answer's 40
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(host.tones[i].frequency, expected[i].frequency) << i;
    EXPECT_NEAR(host.tones[i].start, expected[i].start, 1e-9) << i;
    EXPECT_NEAR(host.tones[i].seconds, expected[i].seconds, 1e-9) << i;
  }
  EXPECT_EQ(host.tones[5].frequency, 1503);
  EXPECT_GE(host.tones[5].start, 1000.0);
  EXPECT_TRUE(host.bells.empty());
}

TEST_F(Session, WithSoundOffNoToneAtAll) {
  seed_for_first_slot(350);
  const std::vector<int> slots = expected_slots(console.random().state(), 2);
  state.settings.sound_off = 1;
  host.type("2\rzeppelin\r " + words[static_cast<std::size_t>(slots[1])] + "x\r ");
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.score, 1);
  EXPECT_EQ(state.session.missed_count, 1);
  EXPECT_TRUE(host.tones.empty());
  EXPECT_TRUE(host.bells.empty());
}

TEST_F(Session, FiftyFiveMissesFillTheFiftySlotsInOrder) {
  console.seed_random(777.25);
  const std::vector<int> slots = expected_slots(console.random().state(), 55);
  state.settings.speed = 1;
  state.settings.sound_off = 1;
  host.type("55\r");
  for (int i = 0; i < 55; ++i) host.type("x\r ");
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.missed_count, 55);
  for (std::size_t s = 1; s <= 50; ++s)
    EXPECT_EQ(state.session.missed_words[s], words[static_cast<std::size_t>(slots[s - 1])]) << s;
  EXPECT_EQ(state.session.last_missed_word, words[static_cast<std::size_t>(slots[54])]);
}

TEST_F(Session, QOnEitherFeedbackScreenAbandonsTheSession) {
  for (const char* answer : {"zeppelin", "wrong"}) {
    DrillWorld d;
    d.state.settings.sound_off = 1;
    d.seed_for_first_slot(350);
    auto& h = d.host;
    const auto& st = d.state;
    h.type(std::string("3\r") + answer + "\rq");
    d.run();
    EXPECT_EQ(d.result, NextStep::start_over) << answer;
    EXPECT_EQ(h.keys_left(), 0u) << answer;
    const bool right = std::string(answer) == "zeppelin";
    EXPECT_EQ(st.session.score, right ? 1 : 0) << answer;  // and no second word
    EXPECT_EQ(st.session.missed_count, right ? 0 : 1) << answer;
    EXPECT_EQ(st.session.missed_words[1], right ? "" : "zeppelin") << answer;  // kept when leaving with Q
  }
}

TEST_F(Session, KeyTypedWhileTheWordIsShownStartsItsEntry) {
  seed_for_first_slot(350);
  state.settings.sound_off = 1;
  host.type("1\r");
  host.type("ZeP", kFirstWordAt + 0.5);  // halfway through the 1 s pause
  host.type("Pelin\r ", 1000);
  ASSERT_TRUE(run());
  EXPECT_EQ(result, NextStep::results);
  EXPECT_EQ(state.session.score, 1);
  // The key did not cut the pause short: the entry waited for its second key
  // only when the pause was over.
  EXPECT_NEAR(first_key_wait_after_count(host), kFirstWordAt + 1.0, 1e-9);
  // And the entry showed them over the first placeholders as it waited.
  const ShownPicture* waiting = nullptr;
  for (const ShownPicture& p : host.shown)
    if (waiting == nullptr && p.at > kFirstWordAt + 0.999 && p.width == 40) waiting = &p;
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->text(13, 16, 23), "ZeP\xFE\xFE\xFE\xFE\xFE");
  EXPECT_EQ(waiting->cell(13, 16), Cell::make('Z', 14, 1, false));
}

TEST_F(Session, KeyPressedDuringAWaitEndsItAndStartsTheFirstEntry) {
  struct Case {
    double pressed;
    double word_at;
  };
  // During the 2 s wait the key ends it, and being already waiting it does not
  // shorten the 3 s wait that follows; during GET READY it ends that wait.
  for (const Case c : {Case{1.0, 1.0 + 55 * kTick}, Case{3.0, 3.0}}) {
    DrillWorld d;
    d.state.settings.sound_off = 1;
    d.seed_for_first_slot(350);
    auto& h = d.host;
    const auto& st = d.state;
    h.type("1\r");
    h.type("z", c.pressed);
    h.type("EPPELIN\r ", 1000);
    d.run();
    EXPECT_EQ(d.result, NextStep::results) << c.pressed;
    EXPECT_EQ(st.session.score, 1) << c.pressed;
    EXPECT_NEAR(first_key_wait_after_count(h), c.word_at + 1.0, 1e-9) << c.pressed;
  }
}

}  // namespace
}  // namespace orthix
