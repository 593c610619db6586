// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Sessions whose words are heard: said as they flash (--say), or said instead
// of shown (--dictation) and again with F5; the same pictures, waits and
// tones as a session that only shows them.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "drill/drill.h"
#include "record/answer_log.h"
#include "record/program_record.h"
#include "tests/drill/drawn_words.h"
#include "tests/drill/recording_host.h"

namespace orthix {
namespace {

using testing::centring_column;
using testing::expected_rounds;
using testing::expected_slots;
using testing::list_words;
using testing::RecordingHost;
using testing::seeded_state;
using testing::ShownPicture;

constexpr double kSeed = 12345.678;
constexpr int kSpeed = 50;
constexpr double kPause = kSpeed * kSpeed * 100 * kSecondsPerStep;
constexpr char kBlock = '\xDB';
constexpr char kSquare = '\xFE';
const KeyPress kF5 = KeyPress::special(scan::f5);

// One session's world as the main menu leaves it, with the run's choice of
// spoken words; the words come from the built-in list unless an own list is
// given.
struct SpokenDrill {
  RecordingHost host;
  Console console{host};
  ProgramRecord state;
  NoAnswerLog log;
  std::optional<NextStep> result;

  SpokenDrill(SpokenWords spoken, bool sound_on, std::optional<std::vector<std::string>> own = std::nullopt) {
    console.set_width(80);
    console.set_color(15, 1);
    console.clear_screen();
    console.seed_random(kSeed);
    state.settings.speed = kSpeed;
    state.settings.sound_off = sound_on ? 0 : 1;
    state.spoken = spoken;
    if (own) state.words.own = OwnWordList{"week3.txt", std::move(*own), {}, 0, ""};
  }

  // True when the session returned; false when it waited for a key the
  // script does not have.
  bool run() {
    try {
      result = Drill(console, state.words, log, state.spoken).run_drill_session(state.settings, state.session);
      return true;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }

  // Whether a picture belongs to pass `n` (its heading is on row 5).
  static bool of_pass(const ShownPicture& p, int n) {
    const std::string heading = "Word # " + std::to_string(n) + " ";
    return p.width == 40 && p.text(5, 16, 15 + static_cast<int>(heading.size())) == heading;
  }
  // The first picture of pass n with the word bar on row 12, and the first
  // one after it with the bar gone (the entry).
  const ShownPicture* bar_picture(int n) const {
    for (const ShownPicture& p : host.shown)
      if (of_pass(p, n) && p.cell(12, 10).code == 219) return &p;
    return nullptr;
  }
  const ShownPicture* entry_picture(int n) const {
    const ShownPicture* bar = bar_picture(n);
    for (const ShownPicture& p : host.shown)
      if (bar != nullptr && &p > bar && of_pass(p, n) && p.cell(12, 10).code == ' ') return &p;
    return nullptr;
  }
};

// The pictures as they came on view: one shown again at the same moment, or
// with `ignore_moments` at any moment, counts once.
std::vector<ShownPicture> on_view(const std::vector<ShownPicture>& shown, bool ignore_moments = false) {
  std::vector<ShownPicture> kept;
  for (const ShownPicture& p : shown) {
    if (!kept.empty() && static_cast<const Picture&>(kept.back()) == static_cast<const Picture&>(p) &&
        (ignore_moments || kept.back().at == p.at))
      continue;
    kept.push_back(p);
  }
  return kept;
}

void expect_same_pictures(const std::vector<ShownPicture>& a, const std::vector<ShownPicture>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(static_cast<const Picture&>(a[i]) == static_cast<const Picture&>(b[i])) << "picture " << i;
    EXPECT_EQ(a[i].at, b[i].at) << "picture " << i;
  }
}

// The three words the seed draws, answered wrong, right and wrong long after
// each pause (so every entry waits on view), each feedback screen closed with
// a blank.
struct ThreeWords : ::testing::Test {
  std::vector<std::string> drawn;
  void SetUp() override {
    const std::vector<std::string> words = list_words();
    for (const int slot : expected_slots(seeded_state(kSeed), 3))
      drawn.push_back(words[static_cast<std::size_t>(slot)]);
  }
  void script(SpokenDrill& d) const {
    d.host.type("3\r");
    const std::string answers[] = {"x", drawn[1], "x"};
    for (std::size_t i = 0; i < 3; ++i) {
      d.host.type(answers[i] + "\r", 100.0 * static_cast<double>(i + 1));
      d.host.type(" ", 100.0 * static_cast<double>(i + 1) + 50.0);
    }
  }
};

TEST_F(ThreeWords, SayingTheWordsChangesNoPictureMomentOrTone) {
  for (const bool sound_on : {true, false}) {
    SpokenDrill shown_only(SpokenWords::off, sound_on);
    SpokenDrill said(SpokenWords::say, sound_on);
    script(shown_only);
    script(said);
    ASSERT_TRUE(shown_only.run());
    ASSERT_TRUE(said.run());
    EXPECT_EQ(said.result, NextStep::results);
    EXPECT_TRUE(shown_only.host.spoken.empty());
    EXPECT_EQ(said.host.tones, shown_only.host.tones) << sound_on;
    EXPECT_EQ(said.host.tones.empty(), !sound_on);
    EXPECT_EQ(said.host.key_waits, shown_only.host.key_waits);
    EXPECT_EQ(said.host.bells, shown_only.host.bells);
    expect_same_pictures(on_view(said.host.shown), on_view(shown_only.host.shown));
    EXPECT_EQ(said.state.session.score, 1);
    EXPECT_EQ(said.state.session.missed_count, 2);
  }
}

TEST_F(ThreeWords, EachWordIsSaidOnceAfterItsPassTonesWhileItIsOnView) {
  for (const bool sound_on : {true, false}) {
    SpokenDrill d(SpokenWords::say, sound_on);
    script(d);
    ASSERT_TRUE(d.run());
    const std::vector<SpokenWord>& spoken = d.host.spoken;
    ASSERT_EQ(spoken.size(), 3u) << sound_on;
    // The pass tones, 200 Hz then 400 Hz, in the order they were started.
    std::vector<double> second_pass_tone;
    for (std::size_t i = 0; i + 1 < d.host.tones.size(); ++i)
      if (d.host.tones[i].frequency == 200 && d.host.tones[i + 1].frequency == 400)
        second_pass_tone.push_back(d.host.tones[i + 1].start);
    ASSERT_EQ(second_pass_tone.size(), sound_on ? 3u : 0u);
    for (int n = 1; n <= 3; ++n) {
      const SpokenWord& s = spoken[static_cast<std::size_t>(n - 1)];
      const std::string& word = drawn[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(s.word, word) << n;
      const ShownPicture* bar = d.bar_picture(n);
      const ShownPicture* entry = d.entry_picture(n);
      ASSERT_NE(bar, nullptr) << n;
      ASSERT_NE(entry, nullptr) << n;
      // Said the moment the word came on view, which stays for the whole pause.
      EXPECT_EQ(s.at, bar->at) << n;
      const int column = centring_column(word.size());
      EXPECT_EQ(bar->text(12, column, column + static_cast<int>(word.size()) - 1), word) << n;
      EXPECT_NEAR(entry->at - s.at, kPause, 1e-9) << n;
      // The second pass tone was handed to the speaker first: its 5 ticks
      // sound, then the word.
      if (sound_on) {
        EXPECT_EQ(s.at, second_pass_tone[static_cast<std::size_t>(n - 1)]) << n;
      }
    }
  }
}

// The pictures that belong to no pass (announcement, feedback screens), as
// they came on view.
std::vector<ShownPicture> outside_passes(const std::vector<ShownPicture>& shown) {
  std::vector<ShownPicture> kept;
  for (const ShownPicture& p : on_view(shown))
    if (!SpokenDrill::of_pass(p, 1) && !SpokenDrill::of_pass(p, 2) && !SpokenDrill::of_pass(p, 3)) kept.push_back(p);
  return kept;
}

// True when some row of a 40-column picture holds `word`.
bool shows(const ShownPicture& p, const std::string& word) {
  for (int r = 1; r <= 25 && p.width == 40; ++r)
    if (p.text(r, 1, 40).find(word) != std::string::npos) return true;
  return false;
}

TEST_F(ThreeWords, ADictationNeverShowsTheWordOnRow12) {
  for (const bool sound_on : {true, false}) {
    SpokenDrill d(SpokenWords::dictation, sound_on);
    script(d);
    ASSERT_TRUE(d.run());
    for (int n = 1; n <= 3; ++n) {
      // Every picture presented while the pass is on view, its heading on
      // row 5: row 12 holds the bar's blocks or blanks and nothing else.
      int pass_pictures = 0;
      for (const ShownPicture& p : d.host.shown) {
        if (!SpokenDrill::of_pass(p, n)) continue;
        ++pass_pictures;
        EXPECT_EQ(p.text(12, 1, 40).find_first_not_of(std::string{' ', kBlock}), std::string::npos)
            << n << " at " << p.at;
      }
      EXPECT_GT(pass_pictures, 2) << n;  // the bar, the entry, its echo
    }
  }
}

TEST_F(ThreeWords, ADictationShowsAnEmptyBarSaysTheWordAndThenItsSquares) {
  for (const bool sound_on : {true, false}) {
    SpokenDrill shown_only(SpokenWords::off, sound_on);
    SpokenDrill d(SpokenWords::dictation, sound_on);
    script(shown_only);
    script(d);
    ASSERT_TRUE(shown_only.run());
    ASSERT_TRUE(d.run());
    ASSERT_EQ(d.host.spoken.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
      const std::string& word = drawn[static_cast<std::size_t>(n - 1)];
      const SpokenWord& said = d.host.spoken[static_cast<std::size_t>(n - 1)];
      const ShownPicture* bar = d.bar_picture(n);
      const ShownPicture* entry = d.entry_picture(n);
      const ShownPicture* shown_bar = shown_only.bar_picture(n);
      ASSERT_TRUE(bar != nullptr && entry != nullptr && shown_bar != nullptr) << n;
      EXPECT_EQ(said.word, word) << n;
      // The light grey bar alone, at the moment a shown word would come, and
      // the word said then.
      for (int c = 10; c <= 29; ++c) EXPECT_EQ(bar->cell(12, c), Cell::make(219, 7, 1, false)) << n << " col " << c;
      EXPECT_EQ(bar->at, shown_bar->at) << n;
      EXPECT_EQ(said.at, bar->at) << n;
      // The same pause as a word shown, then one square a letter.
      EXPECT_NEAR(entry->at - bar->at, kPause, 1e-9) << n;
      const std::size_t before = static_cast<std::size_t>(centring_column(word.size()) - 1);
      EXPECT_EQ(entry->text(13, 1, 40), std::string(before, ' ') + std::string(word.size(), kSquare) +
                                            std::string(40 - before - word.size(), ' '))
          << n;
    }
  }
}

TEST_F(ThreeWords, ADictationKeepsTheTonesWaitsAndFeedbackScreens) {
  for (const bool sound_on : {true, false}) {
    SpokenDrill shown_only(SpokenWords::off, sound_on);
    SpokenDrill d(SpokenWords::dictation, sound_on);
    script(shown_only);
    script(d);
    ASSERT_TRUE(shown_only.run());
    ASSERT_TRUE(d.run());
    EXPECT_EQ(d.state.session.score, 1);
    EXPECT_EQ(d.state.session.missed_count, 2);
    EXPECT_EQ(d.host.tones, shown_only.host.tones) << sound_on;
    EXPECT_EQ(d.host.key_waits, shown_only.host.key_waits);
    // Every picture outside the passes, the feedback screens included, is
    // the one a session that shows the words has, and the wrong answers'
    // screens show the word.
    const std::vector<ShownPicture> rest = outside_passes(d.host.shown);
    expect_same_pictures(rest, outside_passes(shown_only.host.shown));
    for (const std::size_t missed : {std::size_t{0}, std::size_t{2}}) {
      bool on_feedback = false;
      for (const ShownPicture& p : rest) on_feedback = on_feedback || shows(p, drawn[missed]);
      EXPECT_TRUE(on_feedback) << drawn[missed];
    }
  }
}

// F5 during the entry, typed between the first and the last letters: said
// again in a dictation only, and in every mode the entry is as without it.
TEST(SayAgain, F5SaysADictatedWordAgainAndChangesNothingElseAnywhere) {
  struct Case {
    SpokenWords spoken;
    std::size_t says_without_f5;
  };
  for (const Case c : {Case{SpokenWords::off, 0}, Case{SpokenWords::say, 1}, Case{SpokenWords::dictation, 1}}) {
    for (const int presses : {0, 1, 2}) {
      SpokenDrill d(c.spoken, true);
      const std::string word = list_words()[static_cast<std::size_t>(expected_slots(d.console.random().state(), 1)[0])];
      d.host.type("1\r");
      d.host.type(word.substr(0, 3), 100);
      for (int k = 0; k < presses; ++k) d.host.press(kF5, 101 + k);
      d.host.type(word.substr(3) + "\r ", 110);
      ASSERT_TRUE(d.run());
      EXPECT_EQ(d.state.session.score, 1) << presses;  // the entry is the word typed
      EXPECT_TRUE(d.host.bells.empty());
      const std::size_t again = c.spoken == SpokenWords::dictation ? static_cast<std::size_t>(presses) : 0;
      ASSERT_EQ(d.host.spoken.size(), c.says_without_f5 + again) << presses;
      for (std::size_t k = 0; k < again; ++k) {
        EXPECT_EQ(d.host.spoken[1 + k].word, word);
        EXPECT_EQ(d.host.spoken[1 + k].at, 101.0 + static_cast<double>(k));
      }

      // The same pictures as the same typing without F5.
      SpokenDrill plain(c.spoken, true);
      plain.host.type("1\r");
      plain.host.type(word.substr(0, 3), 100);
      plain.host.type(word.substr(3) + "\r ", 110);
      ASSERT_TRUE(plain.run());
      const std::vector<ShownPicture> with_f5 = on_view(d.host.shown, true);
      const std::vector<ShownPicture> without = on_view(plain.host.shown, true);
      ASSERT_EQ(with_f5.size(), without.size()) << presses;
      for (std::size_t i = 0; i < with_f5.size(); ++i)
        EXPECT_TRUE(static_cast<const Picture&>(with_f5[i]) == static_cast<const Picture&>(without[i])) << i;
      EXPECT_EQ(d.host.tones.size(), plain.host.tones.size());
    }
  }
}

TEST(OwnListSpoken, WordsOfAListAreSaidAsWrittenInUtf8) {
  // café, naïve, Straße and a phrase, as the reader keeps them in code page 437.
  const std::vector<std::string> list = {"caf\x82", "na\x8Bve",
                                         "Stra\xE1"
                                         "e",
                                         "ice cream"};
  const std::vector<std::string> utf8 = {"café", "naïve", "Straße", "ice cream"};
  for (const SpokenWords spoken : {SpokenWords::say, SpokenWords::dictation}) {
    SpokenDrill d(spoken, false, list);
    const std::vector<std::size_t> order = expected_rounds(d.console.random().state(), list.size(), 1);
    d.host.type("4\r");
    for (std::size_t i = 0; i < 4; ++i) {
      d.host.type(list[order[i]]);
      d.host.press(kF5);
      d.host.type("\r ");
    }
    ASSERT_TRUE(d.run());
    EXPECT_EQ(d.state.session.score, 4);
    std::vector<std::string> expected;
    for (const std::size_t i : order) {
      expected.push_back(utf8[i]);
      if (spoken == SpokenWords::dictation) expected.push_back(utf8[i]);  // and again with F5
    }
    std::vector<std::string> said;
    for (const SpokenWord& s : d.host.spoken) said.push_back(s.word);
    EXPECT_EQ(said, expected);
  }
}

// A list whose first word has a sentence: a dictation says the word, the
// sentence and the word again at the moment the word alone would be said,
// and F5 all three again; --say only the word. Pictures and their moments
// are those of the same list without the sentence.
TEST(OwnListSpoken, ADictatedWordWithASentenceIsSaidWordSentenceWordAndAllAgainByF5) {
  const std::vector<std::string> list = {"their", "there"};
  const std::string sentence = "They hung up their coats, \"all of them\".";
  for (const SpokenWords spoken : {SpokenWords::say, SpokenWords::dictation}) {
    SpokenDrill with(spoken, true, list);
    SpokenDrill without(spoken, true, list);
    with.state.words.own->sentences = {sentence, ""};
    const std::vector<std::size_t> order = expected_rounds(with.console.random().state(), list.size(), 1);
    for (SpokenDrill* d : {&with, &without}) {
      d->host.type("2\r");
      for (std::size_t i = 0; i < 2; ++i) {
        const double at = 100.0 * static_cast<double>(i + 1);
        d->host.type(list[order[i]], at);
        d->host.press(kF5, at + 1);
        d->host.type("\r ", at + 2);
      }
      ASSERT_TRUE(d->run());
      EXPECT_EQ(d->state.session.score, 2);
    }
    expect_same_pictures(on_view(with.host.shown), on_view(without.host.shown));
    EXPECT_EQ(with.host.tones, without.host.tones);

    std::vector<SpokenWord> expected;
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string& word = list[order[i]];
      const ShownPicture* bar = with.bar_picture(static_cast<int>(i) + 1);
      ASSERT_NE(bar, nullptr);
      const bool dictated_sentence = spoken == SpokenWords::dictation && word == "their";
      for (const double at : {bar->at, 100.0 * static_cast<double>(i + 1) + 1}) {
        if (at != bar->at && spoken != SpokenWords::dictation) continue;  // F5 says nothing with --say
        if (dictated_sentence) {
          expected.insert(expected.end(), {{word, at}, {sentence, at}, {word, at}});
        } else {
          expected.push_back({word, at});
        }
      }
    }
    ASSERT_EQ(with.host.spoken.size(), expected.size()) << static_cast<int>(spoken);
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(with.host.spoken[k].word, expected[k].word) << k;
      EXPECT_EQ(with.host.spoken[k].at, expected[k].at) << k;
    }
  }
}

}  // namespace
}  // namespace orthix
