// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// eSpeak NG on its own: a word gives sound of a length that fits its
// syllables, an unknown voice is refused, the voice follows the locale, and
// the list of voices. The samples go to a recording sound device.
#include "platform/sound/espeak_voice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    std::vector<std::int16_t> samples;
    unsigned rate = 0;
  };
  void start_tone(int, double) override {}
  void silence() override {}
  void drain() override {}
  // Everything is taken at once: nothing is ever pending.
  std::size_t recordings_pending() override { return 0; }
  void play_out(const WayOut&) override {}
  void play_samples(std::vector<std::int16_t> samples, unsigned rate) override {
    std::lock_guard lock(mutex_);
    recordings_.push_back({std::move(samples), rate});
  }
  std::vector<Recording> recordings() {
    std::lock_guard lock(mutex_);
    return recordings_;
  }

 private:
  std::mutex mutex_;
  std::vector<Recording> recordings_;
};

std::unique_ptr<EspeakVoice> open_voice(const std::optional<std::string>& name, SoundDevice& device) {
  auto opened = EspeakVoice::open(name, device);
  if (const auto* problem = std::get_if<std::string>(&opened)) {
    ADD_FAILURE() << *problem;
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<EspeakVoice>>(opened));
}

double rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

double seconds_of(const RecordingDevice::Recording& r) {
  return r.rate == 0 ? 0 : static_cast<double>(r.samples.size()) / r.rate;
}

struct SpokenCase {
  const char* word;
  double shortest;  // seconds a word of its syllables takes at least
  double longest;   // and at most
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.word; }

class SpokenWord : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenWord, IsSoundOfALengthThatFitsItsSyllables) {
  const SpokenCase& c = GetParam();
  RecordingDevice device;
  {
    const auto voice = open_voice("en", device);
    ASSERT_NE(voice, nullptr);
    voice->say(c.word);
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
  EXPECT_NEAR(seconds_of(r[2]), seconds_of(r[0]), 0.1 * seconds_of(r[0])) << "the same word again";
}

TEST(EspeakVoice, AWordOfAnOwnListIsSpokenAsWrittenInUtf8) {
  RecordingDevice device;
  {
    const auto voice = open_voice("de", device);
    ASSERT_NE(voice, nullptr);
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
    EXPECT_EQ(opened->asked(), asked);
  }
}

TEST(EspeakVoice, AnUnknownVoiceIsRefusedByName) {
  RecordingDevice device;
  const auto opened = EspeakVoice::open("no-such-voice", device);
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_EQ(std::get<std::string>(opened), "eSpeak NG has no voice \"no-such-voice\" (orthix --voices lists them)");
}

TEST(EspeakVoice, TheListHasEveryVoiceOnceSortedWithTheLanguageEachIsChosenBy) {
  const auto listed = EspeakVoice::voices();
  ASSERT_TRUE(std::holds_alternative<std::vector<VoiceEntry>>(listed)) << std::get<std::string>(listed);
  const auto& voices = std::get<std::vector<VoiceEntry>>(listed);
  ASSERT_GT(voices.size(), 10u);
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
      if (asked == entry.name) {
        EXPECT_EQ(answered, entry.name);
      }
      const bool same_language = std::any_of(voices.begin(), voices.end(), [&](const VoiceEntry& v) {
        return v.name == answered &&
               v.language.substr(0, v.language.find('-')) == entry.language.substr(0, entry.language.find('-'));
      });
      EXPECT_TRUE(same_language) << answered;
    }
  }
}

// The locale's variables, set for one test and put back.
class LocaleVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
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

struct LocaleCase {
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  const char* voice;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  const auto shown = [](const char* value) { return value == nullptr ? "(unset)" : value; };
  *os << "LC_ALL=" << shown(c.lc_all) << " LC_MESSAGES=" << shown(c.lc_messages) << " LANG=" << shown(c.lang) << " -> "
      << c.voice;
}

class DefaultVoice : public LocaleVariables, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DefaultVoice, IsTheLanguageOfTheLocaleWhenESpeakHasItElseEnglish) {
  const LocaleCase& c = GetParam();
  for (const auto& [name, value] : {std::pair{"LC_ALL", c.lc_all}, {"LC_MESSAGES", c.lc_messages}, {"LANG", c.lang}}) {
    if (value != nullptr) setenv(name, value, 1);
  }
  RecordingDevice device;
  const auto voice = open_voice(std::nullopt, device);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->asked(), c.voice);
}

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
  setenv("LANG", "de_DE.UTF-8", 1);
  struct Case {
    std::optional<std::string> voice;
    const char* list_language;
    const char* asked;
  };
  const Case cases[] = {
      {std::nullopt, "fr", "fr"}, {std::nullopt, "pt_BR", "pt-br"}, {std::nullopt, "en_GB", "en-gb"},
      {std::nullopt, "xx", "de"}, {std::nullopt, "", "de"},         {"it", "fr", "it"},
  };
  RecordingDevice device;
  for (const Case& c : cases) {
    const auto opened = EspeakVoice::open(c.voice, device, c.list_language);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<EspeakVoice>>(opened)) << std::get<std::string>(opened);
    EXPECT_EQ(std::get<std::unique_ptr<EspeakVoice>>(opened)->asked(), c.asked) << c.list_language;
  }
}

struct ListCase {
  const char* locale;
  std::vector<std::string> languages;
  const char* voice;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.locale << " -> " << c.voice; }

class VoiceForLocale : public ::testing::TestWithParam<ListCase> {};

TEST_P(VoiceForLocale, PrefersTheTerritoryThenTheLanguageThenEnglish) {
  EXPECT_EQ(voice_for_locale(GetParam().locale, GetParam().languages), GetParam().voice);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, VoiceForLocale,
    ::testing::Values(
        ListCase{"pt_BR.UTF-8", {"en", "pt", "pt-br"}, "pt-br"}, ListCase{"pt_BR.UTF-8", {"en", "pt"}, "pt"},
        ListCase{"pt_BR", {"en"}, "en"}, ListCase{"de", {"de", "en"}, "de"}, ListCase{"DE_at.utf8", {"de", "en"}, "de"},
        ListCase{"sr_RS@latin", {"sr", "en"}, "sr"}, ListCase{"C", {"c", "en"}, "en"}, ListCase{"", {"en"}, "en"}),
    [](const auto& param_info) { return "Case" + std::to_string(param_info.index); });

TEST(VoiceForList, IsTheListsLanguageOrNothingWhenESpeakLacksIt) {
  const std::vector<std::string> languages = {"en", "en-gb", "de", "pt", "pt-br", "sr"};
  const ListCase cases[] = {
      {"en_gb", languages, "en-gb"}, {"en_GB", languages, "en-gb"}, {"pt-BR", languages, "pt-br"},
      {"sr@latin", languages, "sr"}, {"de", languages, "de"},       {"en", languages, "en"},
      {"tg", languages, ""},         {"EN_US", languages, "en"},    {"", languages, ""},
  };
  for (const ListCase& c : cases) EXPECT_EQ(voice_for_list(c.locale, c.languages), c.voice) << c.locale;
}

}  // namespace
}  // namespace orthix
