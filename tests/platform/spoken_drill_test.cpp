// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The drill's spoken words through the built program, its sound into a WAV
// file through ALSA's file PCM: with --say the word is heard after the
// pass's two tones and within its flash; with --dictation it is heard and
// never shown, F5 says it again, and the feedback screen shows it; a word
// with a sentence is heard as word, sentence, word with the squares on time,
// F5 says all three again and six presses during the saying add at most one
// more; --rate 100 makes the word longer.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sound/espeak_voice.h"
#include "platform/sound/resample.h"
#include "platform/sound/sound_device.h"
#include "tests/platform/support/clock_tick.h"
#include "tests/platform/support/one_word_session.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"
#include "tests/platform/support/spoken_surroundings.h"
#include "tests/platform/support/wav_file.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int16_t kSquareLevel = 3277;  // the tones' square wave
// A word at speed 50 stays on view for 250,000 steps of 4 microseconds.
constexpr double kFlashSeconds = 1.0;

bool square(std::int16_t v) { return v == kSquareLevel || v == -kSquareLevel; }

// A stretch of samples of one kind: square wave, recorded sound (speech) or
// silence; short breaks inside speech (its own pauses, zero crossings) are
// part of it.
struct Part {
  enum Kind { tone, speech } kind;
  std::size_t first = 0;
  std::size_t last = 0;
};

// A sample of the square wave: at its level, in a run of at least four
// equal samples (speech passes the level now and then, never stays on it).
bool in_tone(const std::vector<std::int16_t>& s, std::size_t i) {
  if (!square(s[i])) return false;
  std::size_t first = i, last = i;
  while (first > 0 && s[first - 1] == s[i] && i - first < 3) --first;
  while (last + 1 < s.size() && s[last + 1] == s[i] && last - i < 3) ++last;
  return last - first >= 3;
}

std::vector<Part> parts_of(const std::vector<std::int16_t>& s, unsigned rate) {
  std::vector<Part> out;
  const std::size_t speech_break = rate / 5;  // 0.2 s of anything else ends an utterance
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 0) continue;
    const Part::Kind kind = in_tone(s, i) ? Part::tone : Part::speech;
    if (!out.empty() && out.back().kind == kind &&
        (kind == Part::tone ? i == out.back().last + 1 : i - out.back().last <= speech_break)) {
      out.back().last = i;
    } else {
      out.push_back({kind, i, i});
    }
  }
  return out;
}

// Whether the 40-column screen shows the text on some row.
bool shows_on_40_columns(const PtyTerminal& t, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (t.pc_text(row, 1, 40, 40).find(text) != std::string::npos) return true;
  }
  return false;
}

// A word file of its own.
fs::path word_file(const SpokenSurroundings& surroundings, const std::string& word) {
  const fs::path path = surroundings.folder() / "words.txt";
  std::ofstream(path) << word << "\n";
  return path;
}

// Keeps the samples handed to it.
class RecordingDevice : public SoundDevice {
 public:
  void start_tone(int, double) override {}
  void silence() override {}
  void drain() override {}
  // Everything is taken at once: nothing is ever pending.
  std::size_t recordings_pending() override { return 0; }
  void play_out(const WayOut&) override {}
  void play_samples(std::vector<std::int16_t> samples, unsigned rate) override {
    std::lock_guard lock(mutex_);
    samples_ = std::move(samples);
    rate_ = rate;
  }
  // The samples at another rate, as the device plays them.
  std::size_t length_at(unsigned rate) {
    std::lock_guard lock(mutex_);
    return resample(samples_, rate_, rate).size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  unsigned rate_ = 0;
};

// How many samples at `rate` one saying of the word lasts, by the same
// voice in this process.
double one_utterance(const std::string& word, unsigned rate) {
  RecordingDevice device;
  auto opened = EspeakVoice::open("en", device);
  if (!std::holds_alternative<std::unique_ptr<EspeakVoice>>(opened)) return 0;
  auto& voice = *std::get<std::unique_ptr<EspeakVoice>>(opened);
  voice.say(word);
  voice.finish();
  return static_cast<double>(device.length_at(rate));
}

std::optional<Wav> sound_after_exit(PtyTerminal& t, const SpokenSurroundings& surroundings) {
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
  return read_wav(surroundings.wav());
}

TEST(SpokenDrill, WithSayTheWordIsHeardAfterThePassToneAndWithinItsFlash) {
  SpokenSurroundings surroundings(SpokenSurroundings::Sound::wav_file);
  const fs::path words = word_file(surroundings, "cat");
  PtyTerminal t(surroundings.options({"--say", "--voice", "en", "--words", words.string()}));
  ScreenHistory history(t, {12});
  ASSERT_NO_FATAL_FAILURE(begin_one_word_session(t));
  std::optional<ShownWord> word;
  ASSERT_TRUE(t.wait_for(
      [&] { return history.seen(12, [&](const RowCells& r) { return (word = word_in_bar(r)).has_value(); }); }, 15))
      << "no word flashed";
  EXPECT_EQ(word->letters, "cat") << "the word is shown as without --say";
  ASSERT_TRUE(t.wait_for([&] { return shows_on_40_columns(t, "Type in word and press [ENTER]"); }, 10));

  const auto wav = sound_after_exit(t, surroundings);
  ASSERT_TRUE(wav.has_value());
  const auto parts = parts_of(wav->samples, wav->rate);
  // The session's announcement, the pass's 200 Hz and 400 Hz tones (one
  // stretch of square wave each, or joined), then the word.
  std::size_t speech = 0;
  while (speech < parts.size() && parts[speech].kind != Part::speech) ++speech;
  ASSERT_LT(speech, parts.size()) << "no speech in the sound";
  ASSERT_GE(speech, 1u);
  EXPECT_EQ(speech, parts.size() - 1) << "one utterance, and nothing after it before the answer";
  const Part& said = parts[speech];
  const Part& pass_tones = parts[speech - 1];
  ASSERT_EQ(pass_tones.kind, Part::tone);
  const double rate = wav->rate;
  // The 400 Hz tone of 5 ticks ends the stretch before the word; the word
  // comes on view as that tone starts.
  const double flash_begins = static_cast<double>(pass_tones.last + 1) - 5 * kTick * rate;
  const double gap = static_cast<double>(said.first) - static_cast<double>(pass_tones.last + 1);
  EXPECT_GE(gap, 0.0);
  EXPECT_LT(gap, 0.1 * rate) << "the word follows the pass's tones";
  EXPECT_NEAR(static_cast<double>(said.last - said.first + 1), one_utterance("cat", wav->rate),
              0.1 * one_utterance("cat", wav->rate))
      << "the word, said once";
  EXPECT_LT(static_cast<double>(said.last) - flash_begins, kFlashSeconds * rate) << "heard within the flash";
}

TEST(SpokenDrill, WithDictationTheWordIsHeardNeverShownSaidAgainByF5AndShownOnTheFeedbackScreen) {
  SpokenSurroundings surroundings(SpokenSurroundings::Sound::wav_file);
  const fs::path words = word_file(surroundings, "knight");
  PtyTerminal t(surroundings.options({"--dictation", "--voice", "en", "--words", words.string()}));
  ScreenHistory history(t, {12});
  ASSERT_NO_FATAL_FAILURE(begin_one_word_session(t));
  ASSERT_TRUE(t.wait_for([&] { return shows_on_40_columns(t, "Type in word and press [ENTER]"); }, 15));
  // The bar stood empty for the pause: twenty blocks, no letter.
  EXPECT_TRUE(history.seen(12, [](const RowCells& r) {
    if (r.size() < 80) return false;
    for (int pc = 10; pc <= 29; ++pc) {
      if (r[static_cast<std::size_t>(2 * pc - 2)].glyph != U'\u2588') return false;
    }
    return true;
  })) << "the empty bar was not seen";
  // Not one state of row 12 held a letter of the bar's word.
  EXPECT_FALSE(history.seen(12, [](const RowCells& r) { return word_in_bar(r).has_value(); }));
  for (const RowCells& state : history.states(12)) {
    std::string pc_row;
    for (std::size_t k = 0; k + 1 < state.size(); k += 2) pc_row += utf8(state[k].glyph);
    EXPECT_EQ(pc_row.find("knight"), std::string::npos) << pc_row;
  }
  EXPECT_EQ(t.pc_text(13, 17, 22, 40), "\u25a0\u25a0\u25a0\u25a0\u25a0\u25a0") << "six placeholders";

  t.drain_for(1.5);    // the first utterance is over
  t.send("\x1b[15~");  // F5
  t.drain_for(1.5);
  t.send("nite\r");
  ASSERT_TRUE(t.wait_for([&] { return shows_on_40_columns(t, "knight"); }, 15))
      << "the feedback screen does not show the word";

  const auto wav = sound_after_exit(t, surroundings);
  ASSERT_TRUE(wav.has_value());
  // The null device behind the file never runs dry, so the second saying
  // follows the first in the file without a gap: count them by length.
  double speech = 0;
  std::string found;
  for (const Part& p : parts_of(wav->samples, wav->rate)) {
    if (p.kind != Part::speech) continue;
    speech += static_cast<double>(p.last - p.first + 1);
    found += " " + std::to_string(p.first) + "-" + std::to_string(p.last);
  }
  const double once = one_utterance("knight", wav->rate);
  ASSERT_GT(once, 0.2 * wav->rate);
  EXPECT_NEAR(speech / once, 2.0, 0.1) << "the word, and once more for F5; speech at samples" << found;
}

const std::string kSentence = "They hung up their coats.";

// A dictation of one word from a file line (a word, maybe a tab and its
// sentence): the seconds from the empty bar on row 12 to the squares on row
// 13, the program left at its entry.
struct Dictation {
  SpokenSurroundings surroundings{SpokenSurroundings::Sound::wav_file};
  std::unique_ptr<PtyTerminal> t;
  double bar_to_squares = 0;

  Dictation(const std::string& line, std::vector<std::string> more = {}) {
    const fs::path path = surroundings.folder() / "words.txt";
    std::ofstream(path) << line << "\n";
    std::vector<std::string> arguments = {"--dictation", "--voice", "en", "--words", path.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    t = std::make_unique<PtyTerminal>(surroundings.options(arguments));
  }

  // Through the pass's pause to the entry; false when it did not come.
  bool to_the_entry(std::size_t letters) {
    begin_one_word_session(*t);
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> bar;
    std::optional<Clock::time_point> squares;
    std::string row_of_squares;
    for (std::size_t i = 0; i < letters; ++i) row_of_squares += "\u25a0";
    const bool seen = t->wait_for(
        [&] {
          if (!bar && t->pc_text(12, 10, 29, 40) == kEmptyBar) bar = Clock::now();
          if (bar && t->pc_text(13, 1, 40, 40).find(row_of_squares) != std::string::npos) squares = Clock::now();
          return squares.has_value();
        },
        15);
    if (!seen) return false;
    bar_to_squares = std::chrono::duration<double>(*squares - *bar).count();
    return t->wait_for([&] { return shows_on_40_columns(*t, "Type in word and press [ENTER]"); }, 10);
  }

  // The speech in the sound, in order, once the program has ended.
  std::vector<Part> speech() {
    const auto wav = sound_after_exit(*t, surroundings);
    std::vector<Part> out;
    if (!wav.has_value()) return out;
    rate = wav->rate;
    for (const Part& p : parts_of(wav->samples, wav->rate))
      if (p.kind == Part::speech) out.push_back(p);
    return out;
  }
  unsigned rate = 0;

  static inline const std::string kEmptyBar = [] {
    std::string bar;
    for (int i = 0; i < 20; ++i) bar += "\u2588";
    return bar;
  }();
};

double length_of(const Part& p) { return static_cast<double>(p.last - p.first + 1); }

TEST(SpokenDrill, ADictatedWordWithASentenceIsWordSentenceWordOnTimeAndF5SaysAllThreeAgain) {
  Dictation bare("their");
  ASSERT_TRUE(bare.to_the_entry(5));
  Dictation with("their\t" + kSentence);
  ASSERT_TRUE(with.to_the_entry(5));
  // The squares come when the pause is over, sentence or not.
  EXPECT_NEAR(bare.bar_to_squares, kFlashSeconds, 0.25);
  EXPECT_NEAR(with.bar_to_squares, bare.bar_to_squares, 0.15);

  with.t->drain_for(4.0);  // the saying is over
  with.t->send("\x1b[15~");
  with.t->drain_for(5.0);
  with.t->send("thier\r");  // a miss: its feedback screen shows the word
  ASSERT_TRUE(with.t->wait_for([&] { return shows_on_40_columns(*with.t, "their"); }, 15));
  const std::vector<Part> said = with.speech();
  ASSERT_GT(with.rate, 0u);
  const double word = one_utterance("their", with.rate);
  const double sentence = one_utterance(kSentence, with.rate);
  ASSERT_GT(sentence, 2 * word);
  std::string found;
  for (const Part& p : said) found += " " + std::to_string(length_of(p) / word);
  SCOPED_TRACE("speech parts in words' lengths:" + found);
  // The word, the sentence, the word; the F5 saying follows on the device
  // without a gap, so the last word of the first and the first of the second
  // may be one stretch.
  ASSERT_GE(said.size(), 5u);
  EXPECT_NEAR(length_of(said[0]), word, 0.15 * word);
  EXPECT_NEAR(length_of(said[1]), sentence, 0.1 * sentence);
  std::size_t sentences = 0;
  double total = 0;
  for (const Part& p : said) {
    total += length_of(p);
    if (std::abs(length_of(p) - sentence) < 0.1 * sentence) ++sentences;
  }
  EXPECT_EQ(sentences, 2u) << "the sentence, and again for F5";
  EXPECT_NEAR(total, 2 * (2 * word + sentence), 0.1 * (2 * word + sentence)) << "twice word, sentence, word";
  EXPECT_NEAR(length_of(said.back()), word, 0.15 * word) << "the F5 saying ends with the word";
}

TEST(SpokenDrill, SixF5PressesDuringOneSayingGiveAtMostTwoSayings) {
  Dictation d("their\t" + kSentence);
  ASSERT_TRUE(d.to_the_entry(5));
  // The saying of word, sentence and word lasts well past the pause.
  for (int press = 0; press < 6; ++press) {
    d.t->send("\x1b[15~");
    d.t->drain_for(0.1);
  }
  d.t->drain_for(9.0);
  d.t->send("thier\r");
  ASSERT_TRUE(d.t->wait_for([&] { return shows_on_40_columns(*d.t, "their"); }, 15));
  const std::vector<Part> said = d.speech();
  ASSERT_GT(d.rate, 0u);
  const double once = 2 * one_utterance("their", d.rate) + one_utterance(kSentence, d.rate);
  double total = 0;
  for (const Part& p : said) total += length_of(p);
  EXPECT_GE(total, 0.9 * once);
  EXPECT_LE(total, 2.1 * once) << "at most two sayings";
}

TEST(SpokenDrill, ASlowerRateMakesTheDictatedWordLonger) {
  std::vector<double> lengths;
  for (const std::vector<std::string>& rate : {std::vector<std::string>{}, {"--rate", "100"}}) {
    Dictation d("encyclopaedia", rate);
    ASSERT_TRUE(d.to_the_entry(13));
    d.t->drain_for(2.5);  // the word is said
    const std::vector<Part> said = d.speech();
    ASSERT_EQ(said.size(), 1u);
    lengths.push_back(length_of(said[0]) / d.rate);
  }
  EXPECT_GT(lengths[0], 0.5);
  EXPECT_GT(lengths[1], 1.35 * lengths[0]) << "at 100 words a minute against eSpeak NG's own 175";
}

}  // namespace
}  // namespace orthix::testing
