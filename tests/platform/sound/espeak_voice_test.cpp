// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// eSpeak NG on its own: a word gives sound of a length that fits its
// syllables, an unknown voice is refused, the voice follows the locale, and
// the list of voices; a word with its sentence as one saying, a saying still
// heard not queued again, the rate and the variants. The samples go to a
// recording sound device.
#include "platform/sound/espeak_voice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/locale_voice.h"

namespace orthix {
namespace {

// Keeps what is handed to it, with its rate.
class RecordingDevice : public SoundDevice {
 public:
  struct Recording {
    // Moved in from play_samples, so the recording owns its samples and stays valid after the
    // voice that made them is gone.
    std::vector<std::int16_t> samples;
    unsigned rate = 0;
  };
  void start_tone(int, double) override {}
  void silence() override {}
  void drain() override {}
  // Everything is taken at once: nothing is pending unless a test says how
  // many recordings are still being heard.
  std::size_t recordings_pending() override {
    // The lock covers the count and the recordings alike, so a voice may call in from another
    // thread while the test changes or reads them.
    std::lock_guard lock(mutex_);
    return pending_;
  }
  // The count stays until the next call: play_samples does not raise it and nothing lowers it, so
  // a test decides alone when the queue looks busy, full or empty.
  void set_pending(std::size_t n) {
    std::lock_guard lock(mutex_);
    pending_ = n;
  }
  void play_out(const WayOut&) override {}
  void play_samples(std::vector<std::int16_t> samples, unsigned rate) override {
    std::lock_guard lock(mutex_);
    // Appended in the order of the calls, which lets a test tell the sayings apart by index.
    recordings_.push_back({std::move(samples), rate});
  }
  // Returns a copy made under the lock, so a test can go through it while the device takes more.
  std::vector<Recording> recordings() {
    std::lock_guard lock(mutex_);
    return recordings_;
  }

 private:
  std::mutex mutex_;
  std::vector<Recording> recordings_;
  std::size_t pending_ = 0;
};

// Opens a voice for a test that expects success. The voice keeps using the device until its
// destructor has handed over every word, so the device must be declared first and outlive it.
std::unique_ptr<EspeakVoice> open_voice(const std::optional<std::string>& name, SoundDevice& device,
                                        std::optional<int> rate = std::nullopt) {
  auto opened = EspeakVoice::open(name, device, rate);
  if (const auto* problem = std::get_if<std::string>(&opened)) {
    // ADD_FAILURE marks the test as failed but does not stop it. The null returned next is why
    // callers check the pointer before they use it.
    ADD_FAILURE() << *problem;
    return nullptr;
  }
  // std::get on a named variant gives an lvalue, and a unique_ptr cannot be copied, so it has to
  // be moved out.
  return std::move(std::get<std::unique_ptr<EspeakVoice>>(opened));
}

// Root mean square as a measure of loudness: {3, -4} gives sqrt((9 + 16) / 2), about 3.5. The sum
// is a double because squares of 16-bit samples would soon overflow an int. No samples count as 0,
// so an empty recording fails the loudness checks.
double rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

double seconds_of(const RecordingDevice::Recording& r) {
  // A default Recording has rate 0; it counts as no time at all instead of dividing by zero.
  return r.rate == 0 ? 0 : static_cast<double>(r.samples.size()) / r.rate;
}

struct SpokenCase {
  const char* word;
  double shortest;  // seconds a word of its syllables takes at least
  double longest;   // and at most
};

// GoogleTest finds this by argument-dependent lookup and names the word in a failure instead of
// dumping the struct's bytes.
void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.word; }

class SpokenWord : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenWord, IsSoundOfALengthThatFitsItsSyllables) {
  const SpokenCase& c = GetParam();
  RecordingDevice device;
  {
    const auto voice = open_voice("en", device);
    ASSERT_NE(voice, nullptr);
    voice->say(c.word);
    // Waits until the word has reached the device. The voice is then destroyed at the end of the
    // block, before the recordings are counted.
    voice->finish();
  }
  const auto recordings = device.recordings();
  ASSERT_EQ(recordings.size(), 1u);
  const auto& r = recordings.front();
  EXPECT_GE(r.rate, 8000u);
  EXPECT_GT(rms(r.samples), 500.0) << "the word is not silent";
  EXPECT_GE(seconds_of(r), c.shortest);
  EXPECT_LE(seconds_of(r), c.longest);
}

// The last argument names each case by its word. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Words, SpokenWord,
                         ::testing::Values(SpokenCase{"cat", 0.15, 0.6}, SpokenCase{"accelerate", 0.45, 1.3},
                                           SpokenCase{"encyclopaedia", 0.7, 1.8}),
                         [](const auto& param_info) { return std::string(param_info.param.word); });

TEST(EspeakVoice, MoreSyllablesTakeLongerAndWordsArriveInTheOrderSaid) {
  RecordingDevice device;
  {
    const auto voice = open_voice("en", device);
    ASSERT_NE(voice, nullptr);
    for (const char* word : {"cat", "accelerate", "cat"}) voice->say(word);
    // The destructor lets every word said reach the device.
  }
  const auto r = device.recordings();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_LT(seconds_of(r[0]), seconds_of(r[1]));
  // Ten percent of slack: the same word need not come out with exactly the same number of samples.
  EXPECT_NEAR(seconds_of(r[2]), seconds_of(r[0]), 0.1 * seconds_of(r[0])) << "the same word again";
}

TEST(EspeakVoice, AWordOfAnOwnListIsSpokenAsWrittenInUtf8) {
  RecordingDevice device;
  {
    const auto voice = open_voice("de", device);
    ASSERT_NE(voice, nullptr);
    // The bytes C3 BC are the u-umlaut in UTF-8. The second saying is the same word without them,
    // so equal samples would mean that the two bytes had been lost on the way to eSpeak NG.
    voice->say(
        "M\xC3\xBC"
        "ller");
    voice->say("Mller");
  }
  const auto r = device.recordings();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_GT(rms(r[0].samples), 500.0);
  EXPECT_NE(r[0].samples, r[1].samples) << "the u-umlaut was dropped";
}

TEST(EspeakVoice, ALanguageGivesItsBestVoiceAndANameOrIdentifierThatVoice) {
  RecordingDevice device;
  // Each pair is what is asked for and the name eSpeak NG gives the voice. A language, a full name
  // and an identifier with a slash are all accepted, in any case of letters.
  for (const auto& [asked, voice] : std::vector<std::pair<std::string, std::string>>{{"de", "German"},
                                                                                     {"en", "English (Great Britain)"},
                                                                                     {"EN-US", "English (America)"},
                                                                                     {"fr", "French (France)"},
                                                                                     {"pt", "Portuguese (Portugal)"},
                                                                                     {"pt-br", "Portuguese (Brazil)"},
                                                                                     {"german", "German"},
                                                                                     {"gmw/de", "German"}}) {
    const auto opened = open_voice(asked, device);
    ASSERT_NE(opened, nullptr) << asked;
    EXPECT_EQ(opened->voice_name(), voice) << asked;
    // asked() keeps the caller's own spelling, so "EN-US" comes back in capitals though it was
    // matched without regard to case.
    EXPECT_EQ(opened->asked(), asked);
  }
}

TEST(EspeakVoice, AnUnknownVoiceIsRefusedByName) {
  RecordingDevice device;
  // Calls open directly, since open_voice would report the expected refusal as a failure.
  const auto opened = EspeakVoice::open("no-such-voice", device);
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_EQ(std::get<std::string>(opened), "eSpeak NG has no voice \"no-such-voice\" (orthix --voices lists them)");
}

TEST(EspeakVoice, TheListHasEveryVoiceOnceSortedWithTheLanguageEachIsChosenBy) {
  const auto listed = EspeakVoice::voices();
  // The streamed std::get runs only when the assertion fails, that is when the variant does hold
  // the message; otherwise it would throw.
  ASSERT_TRUE(std::holds_alternative<std::vector<VoiceEntry>>(listed)) << std::get<std::string>(listed);
  const auto& voices = std::get<std::vector<VoiceEntry>>(listed);
  ASSERT_GT(voices.size(), 10u);
  // Pairs compare by language first and by name within one language.
  EXPECT_TRUE(std::is_sorted(voices.begin(), voices.end(), [](const VoiceEntry& a, const VoiceEntry& b) {
    return std::pair(a.language, a.name) < std::pair(b.language, b.name);
  }));
  // Every line's language and name can be asked for; the name gives that
  // voice, the language a voice of that language.
  RecordingDevice device;
  for (const VoiceEntry& entry : voices) {
    SCOPED_TRACE(entry.language + " " + entry.name);
    for (const std::string& asked : {entry.language, entry.name}) {
      const auto opened = EspeakVoice::open(asked, device);
      ASSERT_TRUE(std::holds_alternative<std::unique_ptr<EspeakVoice>>(opened)) << std::get<std::string>(opened);
      const std::string& answered = std::get<std::unique_ptr<EspeakVoice>>(opened)->voice_name();
      // Only a name must lead back to its own entry. Several voices may share a language, so
      // asking for the language may answer with another of them.
      if (asked == entry.name) {
        EXPECT_EQ(answered, entry.name);
      }
      // Compares the part before the hyphen: "pt" and "pt-br" both give "pt". Without a hyphen,
      // find returns npos and substr keeps the whole string. The answered name is looked up in the
      // list because the voice reports a name, not its language.
      const bool same_language = std::any_of(voices.begin(), voices.end(), [&](const VoiceEntry& v) {
        return v.name == answered &&
               v.language.substr(0, v.language.find('-')) == entry.language.substr(0, entry.language.find('-'));
      });
      EXPECT_TRUE(same_language) << answered;
    }
  }
}

// The stretches of sound in a recording, found by gaps of silence longer
// than `gap` seconds: their first and last samples.
std::vector<std::pair<std::size_t, std::size_t>> utterances(const RecordingDevice::Recording& r, double gap) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  // The gap in samples: 0.3 s at 10,000 Hz is 3000. A loud sample up to 3000 after the last loud
  // one extends the stretch, one 3001 after it starts a new stretch.
  const auto longest_quiet = static_cast<std::size_t>(gap * r.rate);
  for (std::size_t i = 0; i < r.samples.size(); ++i) {
    // Samples below 64 in size count as quiet, so faint noise neither starts a stretch nor bridges
    // a pause.
    if (std::abs(static_cast<int>(r.samples[i])) < 64) continue;
    if (!out.empty() && i - out.back().second <= longest_quiet) {
      out.back().second = i;
    } else {
      out.emplace_back(i, i);
    }
  }
  return out;
}

// One word said alone by a fresh voice: its recording.
RecordingDevice::Recording said_alone(const std::string& voice_name, const std::string& text,
                                      std::optional<int> rate = std::nullopt) {
  // Declared outside the block so that it outlives the voice, whose destructor delivers the word
  // before the recordings are read.
  RecordingDevice device;
  {
    const auto voice = open_voice(voice_name, device, rate);
    if (voice == nullptr) return {};
    voice->say(text);
  }
  const auto r = device.recordings();
  // Anything but exactly one recording gives an empty one of length 0, which the callers' length
  // and loudness checks then catch.
  return r.size() == 1 ? r.front() : RecordingDevice::Recording{};
}

TEST(EspeakVoice, AWordWithItsSentenceIsOneSayingOfWordSentenceWordWithPausesBetween) {
  const std::string sentence = "They hung up their coats.";
  RecordingDevice device;
  {
    const auto voice = open_voice("en", device);
    ASSERT_NE(voice, nullptr);
    voice->say_with_sentence("their", sentence);
  }
  const auto r = device.recordings();
  ASSERT_EQ(r.size(), 1u) << "one saying";
  // The gap must be longer than the short breaks within the sentence and shorter than the pauses
  // between the parts, or the count would not be three.
  const auto parts = utterances(r[0], 0.3);
  ASSERT_EQ(parts.size(), 3u);
  const double word = seconds_of(said_alone("en", "their"));
  const double alone = seconds_of(said_alone("en", sentence));
  // Both ends belong to the stretch, hence the + 1: samples 100 to 199 are 100 samples.
  const auto seconds = [&](std::pair<std::size_t, std::size_t> p) {
    return static_cast<double>(p.second - p.first + 1) / r[0].rate;
  };
  EXPECT_NEAR(seconds(parts[0]), word, 0.05);
  EXPECT_NEAR(seconds(parts[1]), alone, 0.05);
  EXPECT_NEAR(seconds(parts[2]), word, 0.05);
  for (const std::size_t k : {std::size_t{1}, std::size_t{2}}) {
    // Measured from loud sample to loud sample, so the quiet edges of the parts add to the pause.
    // That is why the upper bound leaves another 0.1 s.
    const double pause = static_cast<double>(parts[k].first - parts[k - 1].second) / r[0].rate;
    EXPECT_GE(pause, EspeakVoice::kPauseBetweenParts) << k;
    EXPECT_LT(pause, EspeakVoice::kPauseBetweenParts + 0.1) << k;
  }
}

// A clock the test moves.
struct SteppedClock {
  // Shared, so that the function handed to the voice reads the same counter that advance moves and
  // keeps it alive; atomic, so that another thread may read it meanwhile.
  std::shared_ptr<std::atomic<std::int64_t>> ms = std::make_shared<std::atomic<std::int64_t>>(0);
  EspeakVoice::Now now() const {
    // Captures a copy of the pointer, not `this`, so the function stays valid even if the
    // SteppedClock goes first.
    return [ms = ms] { return WayOut::Clock::time_point(std::chrono::milliseconds(ms->load())); };
  }
  void advance(std::int64_t by) { *ms += by; }
};

TEST(EspeakVoice, TheSameSayingIsNotQueuedWhileItIsStillHeard) {
  const std::string sentence = "They hung up their coats.";
  RecordingDevice device;
  SteppedClock clock;
  auto opened = EspeakVoice::open("en", device, std::nullopt, clock.now());
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<EspeakVoice>>(opened));
  auto& voice = *std::get<std::unique_ptr<EspeakVoice>>(opened);
  // Asks six times and returns the total recorded since the device was made, not the number added.
  // The totals through the test run 1, 1, 1, 2, 2, 3.
  const auto presses = [&] {
    for (int press = 0; press < 6; ++press) voice.say_with_sentence("their", sentence);
    voice.finish();
    return device.recordings().size();
  };
  ASSERT_EQ(presses(), 1u) << "one saying however often it is asked";
  clock.advance(1000);  // the device took it at once, but it lasts longer than a second
  EXPECT_EQ(presses(), 1u);
  // By now the saying's own length is long past, so the pending recording alone must hold back the
  // repeat.
  clock.advance(100000);
  device.set_pending(1);  // the device still has it (after the tones)
  EXPECT_EQ(presses(), 1u);
  voice.say("their");  // another saying is queued behind it
  voice.finish();
  EXPECT_EQ(device.recordings().size(), 2u);
  // Lets the time of both sayings pass, so that the next refusal can come only from the full
  // queue; "there" has not been said before and is no repeat.
  clock.advance(100000);
  device.set_pending(EspeakVoice::kMostSayings);  // the queue is full
  voice.say("there");
  voice.finish();
  EXPECT_EQ(device.recordings().size(), 2u);
  device.set_pending(0);  // all heard: the same saying is said again, once
  EXPECT_EQ(presses(), 3u);
  const auto r = device.recordings();
  // The third recording is the whole saying again, within 5 percent of the first.
  EXPECT_NEAR(static_cast<double>(r[2].samples.size()), static_cast<double>(r[0].samples.size()),
              0.05 * static_cast<double>(r[0].samples.size()));
  // The second recording is "their" without its sentence, so it must be under half as long as
  // word, sentence and word.
  EXPECT_LT(r[1].samples.size(), r[0].samples.size() / 2) << "the word alone";
}

TEST(EspeakVoice, TheRateMakesTheSameWordLongerOrShorter) {
  struct Case {
    int rate;
    double shortest;  // its length over the length at eSpeak NG's own rate
    double longest;
  };
  const double own = seconds_of(said_alone("en", "encyclopaedia"));
  // Guards the ratios below: with no speech the division would be by zero.
  ASSERT_GT(own, 0.5);
  // Length should go roughly as the inverse of the rate. Against 175 words a minute, 80 gives
  // about 2.2 times the length, 100 gives 1.75 and 450 gives 0.39; the bounds are wide because
  // speech does not scale evenly.
  for (const Case c : {Case{80, 1.6, 2.6}, Case{100, 1.35, 2.1}, Case{175, 0.95, 1.05}, Case{450, 0.25, 0.7}}) {
    const double ratio = seconds_of(said_alone("en", "encyclopaedia", c.rate)) / own;
    EXPECT_GE(ratio, c.shortest) << c.rate;
    EXPECT_LE(ratio, c.longest) << c.rate;
  }
  // Without a rate a voice opened after a slow one speaks at the own rate.
  EXPECT_NEAR(seconds_of(said_alone("en", "encyclopaedia")), own, 0.02);
}

// The median pitch of the voiced stretches, in Hz: for each loud frame of 40
// ms the lag of 2.5 to 16 ms whose autocorrelation is highest.
double median_pitch(const RecordingDevice::Recording& r) {
  // In samples, so the integer division sets the limits: at 22,050 Hz a frame is 882 samples and
  // the lags run from 55 to 367, or about 400 down to 60 Hz.
  const std::size_t frame = r.rate / 25;
  const std::size_t shortest = r.rate / 400;
  const std::size_t longest = r.rate / 60;
  std::vector<double> pitches;
  // The furthest sample read is at + frame - 1 + longest, so this condition keeps every lag within
  // the recording; a shorter tail is left out.
  for (std::size_t at = 0; at + frame + longest < r.samples.size(); at += frame) {
    const std::vector<std::int16_t> part(r.samples.begin() + static_cast<std::ptrdiff_t>(at),
                                         r.samples.begin() + static_cast<std::ptrdiff_t>(at + frame));
    // Skips quiet frames, in which the best lag would say little about the voice.
    if (rms(part) < 1000) continue;
    std::size_t best = 0;
    double best_sum = 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
      double sum = 0;
      for (std::size_t i = 0; i < frame; ++i) sum += static_cast<double>(r.samples[at + i]) * r.samples[at + i + lag];
      // The sum is largest where the frame best matches itself shifted by one period. Starting
      // from 0 means that a frame with no positive sum keeps best at 0 and adds no pitch.
      if (sum > best_sum) {
        best_sum = sum;
        best = lag;
      }
    }
    // A period of 110 samples at 22,050 Hz is about 200 Hz.
    if (best != 0) pitches.push_back(static_cast<double>(r.rate) / static_cast<double>(best));
  }
  if (pitches.empty()) return 0;
  // Puts only the middle element in place, which is all a median needs; for an even count it is
  // the upper of the two middle values. The median keeps a few misjudged frames from moving the
  // result.
  std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
  return pitches[pitches.size() / 2];
}

TEST(EspeakVoice, AVariantChangesTheVoiceAndAnUnknownOneIsRefused) {
  const double plain = median_pitch(said_alone("en", "encyclopaedia"));
  // Also rules out the 0 that median_pitch gives when it finds no voiced frame; against 0 the
  // comparison below would prove nothing.
  ASSERT_GT(plain, 60.0);
  // f3, a female voice, speaks well above the plain voice.
  for (const char* asked : {"en+f3", "EN+F3"}) EXPECT_GT(median_pitch(said_alone(asked, "encyclopaedia")), 1.3 * plain);
  for (const char* asked : {"en+f3", "EN+F3", "en+m1", "English (Great Britain)+klatt"}) {
    RecordingDevice device;
    const auto voice = open_voice(asked, device);
    ASSERT_NE(voice, nullptr) << asked;
    EXPECT_EQ(voice->asked(), asked);
    // The 24 characters are the plain voice's full name and the plus sign; the variant's own name
    // after it is left open.
    EXPECT_EQ(voice->voice_name().substr(0, 24), "English (Great Britain)+");
    const auto varied = said_alone(asked, "encyclopaedia");
    EXPECT_GT(rms(varied.samples), 500.0) << asked;
  }
  struct Refused {
    const char* asked;
    std::string starts;
  };
  // Only the start of each message is compared, so the rest of the variant list may differ between
  // installations. "martian+f3" is refused for its voice, not its variant, and the escape byte in
  // the last case must appear as the visible text \x1B.
  for (const Refused& c :
       {Refused{"en+f99", "eSpeak NG has no voice variant \"f99\" (it has f1, f2, f3, f4, f5, m1, m2, m3 ...)"},
        Refused{"en+", "eSpeak NG has no voice variant \"\" (it has f1, "},
        Refused{"martian+f3", "eSpeak NG has no voice \"martian\" (orthix --voices lists them)"},
        Refused{"en+\x1b[2J", "eSpeak NG has no voice variant \"\\x1B[2J\""}}) {
    RecordingDevice device;
    const auto opened = EspeakVoice::open(c.asked, device);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened)) << c.asked;
    const std::string& line = std::get<std::string>(opened);
    EXPECT_TRUE(line.starts_with(c.starts)) << line;
    // The refusal must fit on one short line, even with a list of variants in it.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 160u) << line;
  }
}

// The locale's variables, set for one test and put back.
class LocaleVariables : public ::testing::Test {
 protected:
  // Clears the variables so that the locale of whoever runs the tests cannot decide the outcome.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copies the text, since the pointer from getenv may not survive the change that follows. An
      // unset variable is kept apart from an empty one so that TearDown can restore either.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // The environment belongs to the whole process, so without this a test's locale would leak into
  // the tests after it.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A null pointer leaves the variable unset, while "" sets it to nothing; the case with two empty
// values expects both to be passed over in favour of LANG.
struct LocaleCase {
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  const char* voice;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  // Streaming a null char pointer is undefined, so null is replaced by a word.
  const auto shown = [](const char* value) { return value == nullptr ? "(unset)" : value; };
  *os << "LC_ALL=" << shown(c.lc_all) << " LC_MESSAGES=" << shown(c.lc_messages) << " LANG=" << shown(c.lang) << " -> "
      << c.voice;
}

// Adds the parameter through WithParamInterface because LocaleVariables is already a Test;
// TestWithParam would bring in that base a second time.
class DefaultVoice : public LocaleVariables, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DefaultVoice, IsTheLanguageOfTheLocaleWhenESpeakHasItElseEnglish) {
  const LocaleCase& c = GetParam();
  for (const auto& [name, value] : {std::pair{"LC_ALL", c.lc_all}, {"LC_MESSAGES", c.lc_messages}, {"LANG", c.lang}}) {
    // SetUp has cleared all three, so skipping a null value is enough to leave it unset.
    if (value != nullptr) setenv(name, value, 1);
  }
  RecordingDevice device;
  const auto voice = open_voice(std::nullopt, device);
  ASSERT_NE(voice, nullptr);
  // No name was given, so asked() shows the language that was picked from the locale.
  EXPECT_EQ(voice->asked(), c.voice);
}

// "pt_BR.UTF-8" loses its encoding, is put in small letters and gets a hyphen: "pt-br".
// "es_ES.UTF-8" ends as plain "es" because the territory is dropped when eSpeak NG has no such
// voice. "C", "POSIX", an unknown language and no locale at all end at "en".
INSTANTIATE_TEST_SUITE_P(
    Locales, DefaultVoice,
    ::testing::Values(
        LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "de"}, LocaleCase{nullptr, nullptr, "pt_BR.UTF-8", "pt-br"},
        LocaleCase{nullptr, nullptr, "pt_PT.UTF-8", "pt-pt"}, LocaleCase{nullptr, nullptr, "en_US.UTF-8", "en-us"},
        LocaleCase{nullptr, nullptr, "fr_FR.ISO-8859-1@euro", "fr-fr"},
        LocaleCase{"es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},
        LocaleCase{nullptr, "fr_BE.UTF-8", "de_DE.UTF-8", "fr-be"}, LocaleCase{"", "", "it_IT.UTF-8", "it"},
        LocaleCase{nullptr, nullptr, "C.UTF-8", "en"}, LocaleCase{nullptr, nullptr, "POSIX", "en"},
        LocaleCase{nullptr, nullptr, "xx_YY.UTF-8", "en"}, LocaleCase{nullptr, nullptr, nullptr, "en"}),
    [](const auto& param_info) { return "Case" + std::to_string(param_info.index); });

class ListVoice : public LocaleVariables {};

TEST_F(ListVoice, TheListsLanguagePicksTheVoiceUnlessAVoiceIsNamedOrESpeakLacksIt) {
  // A German locale tells the sources apart: "de" can come only from falling back to the locale,
  // as no case names it as voice or list language.
  setenv("LANG", "de_DE.UTF-8", 1);
  struct Case {
    std::optional<std::string> voice;
    const char* list_language;
    const char* asked;
  };
  // A named voice wins over the list's language, and that over the locale: "it" with a French list
  // stays "it", while "xx" and an empty language fall through to "de".
  const Case cases[] = {
      {std::nullopt, "fr", "fr"}, {std::nullopt, "pt_BR", "pt-br"}, {std::nullopt, "en_GB", "en-gb"},
      {std::nullopt, "xx", "de"}, {std::nullopt, "", "de"},         {"it", "fr", "it"},
  };
  RecordingDevice device;
  for (const Case& c : cases) {
    // The rate and the clock are the ordinary ones, spelled out only to reach the last argument.
    const auto opened = EspeakVoice::open(c.voice, device, std::nullopt, WayOut::Clock::now, c.list_language);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<EspeakVoice>>(opened)) << std::get<std::string>(opened);
    EXPECT_EQ(std::get<std::unique_ptr<EspeakVoice>>(opened)->asked(), c.asked) << c.list_language;
  }
}

struct ListCase {
  const char* locale;
  // Given by the case itself, so these tests do not depend on the voices installed.
  std::vector<std::string> languages;
  const char* voice;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.locale << " -> " << c.voice; }

class VoiceForLocale : public ::testing::TestWithParam<ListCase> {};

TEST_P(VoiceForLocale, PrefersTheTerritoryThenTheLanguageThenEnglish) {
  EXPECT_EQ(voice_for_locale(GetParam().locale, GetParam().languages), GetParam().voice);
}

// "DE_at.utf8" becomes "de-at", which is not in the list, and so falls back to "de". "C" gives
// "en" even though the list has a "c": it stands for no language.
INSTANTIATE_TEST_SUITE_P(
    Lists, VoiceForLocale,
    ::testing::Values(
        ListCase{"pt_BR.UTF-8", {"en", "pt", "pt-br"}, "pt-br"}, ListCase{"pt_BR.UTF-8", {"en", "pt"}, "pt"},
        ListCase{"pt_BR", {"en"}, "en"}, ListCase{"de", {"de", "en"}, "de"}, ListCase{"DE_at.utf8", {"de", "en"}, "de"},
        ListCase{"sr_RS@latin", {"sr", "en"}, "sr"}, ListCase{"C", {"c", "en"}, "en"}, ListCase{"", {"en"}, "en"}),
    [](const auto& param_info) { return "Case" + std::to_string(param_info.index); });

TEST(VoiceForList, IsTheListsLanguageOrNothingWhenESpeakLacksIt) {
  const std::vector<std::string> languages = {"en", "en-gb", "de", "pt", "pt-br", "sr"};
  // Here `locale` holds the list's language, and an empty `voice` means no match. "EN_US" has no
  // "en-us" to go to and takes "en", but "tg" gives nothing instead of English, which leaves the
  // choice to the caller.
  const ListCase cases[] = {
      {"en_gb", languages, "en-gb"}, {"en_GB", languages, "en-gb"}, {"pt-BR", languages, "pt-br"},
      {"sr@latin", languages, "sr"}, {"de", languages, "de"},       {"en", languages, "en"},
      {"tg", languages, ""},         {"EN_US", languages, "en"},    {"", languages, ""},
  };
  for (const ListCase& c : cases) EXPECT_EQ(voice_for_list(c.locale, c.languages), c.voice) << c.locale;
}

}  // namespace
}  // namespace orthix
