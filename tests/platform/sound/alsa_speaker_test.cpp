// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speaker's real ALSA path: tones played into a WAV file through ALSA's
// file PCM (configured for this process only), read back sample by sample;
// and a machine whose default PCM does not open.
#include "platform/sound/alsa_speaker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/machine_speaker.h"
#include "platform/sound/silent_speaker.h"
#include "platform/sound/speaker_on_demand.h"
#include "tests/platform/support/clock_tick.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/platform/support/wav_file.h"

namespace orthix {
namespace {

using testing::read_wav;
using testing::TemporaryFolder;

namespace fs = std::filesystem;

using testing::kTick;

// A folder of its own and ALSA_CONFIG_PATH naming a configuration in it,
// both gone at the end.
class AlsaConfigured : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("ALSA_CONFIG_PATH")) old_config_ = old;
  }
  void TearDown() override {
    if (old_config_) {
      setenv("ALSA_CONFIG_PATH", old_config_->c_str(), 1);
    } else {
      unsetenv("ALSA_CONFIG_PATH");
    }
  }

  // A new file each time: ALSA reloads its configuration only when the list
  // of files or their times change.
  void use_config(const std::string& text) {
    const fs::path path = dir_ / ("asound-" + std::to_string(++configs_) + ".conf");
    std::ofstream(path) << text;
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
  }
  // The default PCM writes a WAV file and plays into nothing.
  fs::path use_wav_file() {
    const fs::path wav = dir_ / "speaker.wav";
    use_config("pcm.!default {\n  type file\n  slave { pcm { type null } }\n  file \"" + wav.string() +
               "\"\n  format \"wav\"\n}\n");
    return wav;
  }

  TemporaryFolder folder_{"orthix-alsa"};
  const fs::path dir_ = folder_.path();
  int configs_ = 0;
  std::optional<std::string> old_config_;
};

// A stretch of sound (samples not 0) or of silence.
struct Stretch {
  bool sound = false;
  std::size_t begin = 0;
  std::size_t length = 0;
};

std::vector<Stretch> stretches(const std::vector<std::int16_t>& s) {
  std::vector<Stretch> out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool sound = s[i] != 0;
    if (out.empty() || out.back().sound != sound) out.push_back({sound, i, 0});
    ++out.back().length;
  }
  return out;
}

// Rising edges per second between the first and the last rising edge.
double frequency_of(const std::vector<std::int16_t>& s, const Stretch& t, unsigned rate) {
  std::vector<std::size_t> rises;
  for (std::size_t i = t.begin + 1; i < t.begin + t.length; ++i) {
    if (s[i - 1] < 0 && s[i] > 0) rises.push_back(i);
  }
  if (rises.size() < 2) return 0;
  return static_cast<double>(rises.size() - 1) * rate / static_cast<double>(rises.back() - rises.front());
}

struct Note {
  int frequency;
  double ticks;
};

TEST_F(AlsaConfigured, TonesAndRestsComeOutAtTheirPitchAndLength) {
  const fs::path wav_path = use_wav_file();
  const std::vector<Note> tune = {{1503, 3}, {0, 2}, {752, 4}, {0, 1}, {1503, 2.5}};
  {
    auto speaker = AlsaSpeaker::open();
    ASSERT_NE(speaker, nullptr);
    for (const Note& n : tune) speaker->start_tone(n.frequency, n.ticks * kTick);
    speaker->drain();
  }

  const auto wav = read_wav(wav_path);
  ASSERT_TRUE(wav.has_value());
  ASSERT_GT(wav->rate, 0u);
  auto parts = stretches(wav->samples);
  // Silence may lead into the series; nothing may follow the last tone.
  if (!parts.empty() && !parts.front().sound) parts.erase(parts.begin());
  ASSERT_EQ(parts.size(), tune.size());
  for (std::size_t k = 0; k < tune.size(); ++k) {
    SCOPED_TRACE("note " + std::to_string(k));
    const Note& n = tune[k];
    EXPECT_EQ(parts[k].sound, n.frequency != 0);
    EXPECT_NEAR(static_cast<double>(parts[k].length), n.ticks * kTick * wav->rate, 1.0);
    if (n.frequency != 0) {
      EXPECT_NEAR(frequency_of(wav->samples, parts[k], wav->rate), n.frequency, 0.005 * n.frequency);
    }
  }
}

TEST_F(AlsaConfigured, AfterSilenceTheNextTonePlaysWhole) {
  const fs::path wav_path = use_wav_file();
  {
    auto speaker = AlsaSpeaker::open();
    ASSERT_NE(speaker, nullptr);
    speaker->start_tone(440, 0.5);
    speaker->silence();
    speaker->start_tone(1000, 0.1);
    speaker->drain();
  }
  const auto wav = read_wav(wav_path);
  ASSERT_TRUE(wav.has_value());
  auto parts = stretches(wav->samples);
  ASSERT_FALSE(parts.empty());
  // Whatever part of the first tone got out before it was silenced, the
  // second tone follows in full at its own pitch.
  const Stretch& last = parts.back();
  ASSERT_TRUE(last.sound);
  EXPECT_NEAR(static_cast<double>(last.length), 0.1 * wav->rate, 1.0);
  EXPECT_NEAR(frequency_of(wav->samples, last, wav->rate), 1000, 5);
}

// A cosine of the given pitch, as recorded sound at `rate` (it starts and
// ends away from 0, so its first and last samples can be found).
std::vector<std::int16_t> recorded_tone(double frequency, double seconds, unsigned rate) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * M_PI * frequency * static_cast<double>(i) / rate;
    samples[i] = static_cast<std::int16_t>(std::lround(12000 * std::cos(phase)));
  }
  return samples;
}

// Where the recorded sound lies in the WAV file: the first and last sample
// that is neither silence nor the square wave's level.
struct Span {
  std::size_t first = 0;
  std::size_t last = 0;
};
std::optional<Span> recorded_span(const std::vector<std::int16_t>& s) {
  const auto recorded = [](std::int16_t v) { return v != 0 && v != 3277 && v != -3277; };
  std::optional<Span> span;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!recorded(s[i])) continue;
    if (!span) span = Span{i, i};
    span->last = i;
  }
  return span;
}

// Sign changes per second over a stretch, halved: the pitch of a wave.
double crossings_frequency(const std::vector<std::int16_t>& s, std::size_t first, std::size_t last, unsigned rate) {
  int changes = 0;
  for (std::size_t i = first + 1; i <= last; ++i) changes += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return changes / 2.0 * rate / static_cast<double>(last - first);
}

TEST_F(AlsaConfigured, RecordedSoundPlaysInItsTurnBetweenTonesAtTheDeviceRate) {
  const fs::path wav_path = use_wav_file();
  constexpr unsigned kSpeechRate = 22050;  // eSpeak NG's
  {
    auto speaker = AlsaSpeaker::open();
    ASSERT_NE(speaker, nullptr);
    speaker->start_tone(1000, 0.2);
    speaker->play_samples(recorded_tone(300, 0.25, kSpeechRate), kSpeechRate);
    speaker->start_tone(1503, 0.1);
    speaker->drain();
  }
  const auto wav = read_wav(wav_path);
  ASSERT_TRUE(wav.has_value());
  const auto& s = wav->samples;
  const auto speech = recorded_span(s);
  ASSERT_TRUE(speech.has_value()) << "no recorded sound in the file";
  EXPECT_NEAR(static_cast<double>(speech->last - speech->first + 1), 0.25 * wav->rate, 3.0);
  EXPECT_NEAR(crossings_frequency(s, speech->first, speech->last, wav->rate), 300, 3);

  // Before it, the first tone whole and nothing else; after it, the second.
  const auto before = stretches(std::vector<std::int16_t>(s.begin(), s.begin() + static_cast<long>(speech->first)));
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(before.back().sound);
  EXPECT_NEAR(static_cast<double>(before.back().length), 0.2 * wav->rate, 1.0);
  const std::vector<std::int16_t> tail(s.begin() + static_cast<long>(speech->last) + 1, s.end());
  auto after = stretches(tail);
  if (!after.empty() && !after.front().sound) after.erase(after.begin());
  ASSERT_EQ(after.size(), 1u) << "the second tone, alone, follows the recorded sound";
  EXPECT_NEAR(static_cast<double>(after.front().length), 0.1 * wav->rate, 1.0);
  EXPECT_NEAR(frequency_of(tail, after.front(), wav->rate), 1503, 8);
}

TEST_F(AlsaConfigured, SilenceForgetsTheTonesButNotTheRecordedSound) {
  const fs::path wav_path = use_wav_file();
  constexpr unsigned kSpeechRate = 22050;
  {
    auto speaker = AlsaSpeaker::open();
    ASSERT_NE(speaker, nullptr);
    speaker->start_tone(440, 1.0);
    speaker->play_samples(recorded_tone(300, 0.2, kSpeechRate), kSpeechRate);
    speaker->start_tone(880, 0.5);
    speaker->silence();
    speaker->drain();
  }
  const auto wav = read_wav(wav_path);
  ASSERT_TRUE(wav.has_value());
  const auto& s = wav->samples;
  const auto speech = recorded_span(s);
  ASSERT_TRUE(speech.has_value()) << "the recorded sound was silenced";
  EXPECT_NEAR(static_cast<double>(speech->last - speech->first + 1), 0.2 * wav->rate, 3.0) << "heard in full";
  const long tone_samples = std::count_if(s.begin(), s.begin() + static_cast<long>(speech->first),
                                          [](std::int16_t v) { return v == 3277 || v == -3277; });
  EXPECT_LT(static_cast<double>(tone_samples), 0.9 * wav->rate) << "the sounding tone was not cut";
  EXPECT_TRUE(std::all_of(s.begin() + static_cast<long>(speech->last) + 1, s.end(), [](std::int16_t v) {
    return v == 0;
  })) << "a tone queued before the silence was still played";
}

// Captures what is written to standard error (file descriptor 2) meanwhile.
class StderrCapture {
 public:
  explicit StderrCapture(const fs::path& file) : file_(file), saved_(dup(2)) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  std::string finish() {
    dup2(saved_, 2);
    close(saved_);
    std::ifstream in(file_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path file_;
  int saved_;
};

TEST_F(AlsaConfigured, NoDeviceOpensNothingAndPrintsNothing) {
  // Without a quiet error handler ALSA reports this card on standard error.
  use_config("pcm.!default { type hw card \"nosuch\" }\n");
  StderrCapture err(dir_ / "stderr.txt");
  const auto speaker = AlsaSpeaker::open();
  const std::string printed = err.finish();
  EXPECT_EQ(speaker, nullptr);
  EXPECT_EQ(printed, "");
}

TEST_F(AlsaConfigured, TheMachineSpeakerIsTheDeviceWhenItOpensElseSilent) {
  use_wav_file();
  const auto speaker = make_machine_speaker();
  speaker->open_now();
  EXPECT_NE(dynamic_cast<AlsaSpeaker*>(speaker->device()), nullptr);
  use_config("pcm.!default { type hw card \"nosuch\" }\n");
  const auto silent = make_machine_speaker();
  silent->open_now();
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(silent->device()), nullptr);
}

TEST_F(AlsaConfigured, TheMachineSpeakerOpensTheDeviceAtTheFirstToneOnly) {
  use_wav_file();
  int opened = 0;
  SpeakerOnDemand speaker([&] {
    ++opened;
    return open_sound_device();
  });
  speaker.silence();
  speaker.drain();
  EXPECT_EQ(opened, 0) << "silence and the way out open nothing";
  EXPECT_EQ(speaker.device(), nullptr);
  speaker.start_tone(440, 0.01);
  speaker.start_tone(440, 0.01);
  EXPECT_EQ(opened, 1);
  EXPECT_NE(dynamic_cast<AlsaSpeaker*>(speaker.device()), nullptr);
  speaker.drain();

  use_config("pcm.!default { type hw card \"nosuch\" }\n");
  SpeakerOnDemand without(open_sound_device);
  without.start_tone(440, 0.01);
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(without.device()), nullptr) << "no device: the tones are only timed";
}

TEST_F(AlsaConfigured, TheMachineSpeakerOpensNowWhenAskedAndSaysWhetherThereIsADevice) {
  use_wav_file();
  int opened = 0;
  SpeakerOnDemand speaker([&] {
    ++opened;
    return open_sound_device();
  });
  EXPECT_TRUE(speaker.open_now());
  EXPECT_TRUE(speaker.open_now());
  EXPECT_EQ(opened, 1);
  EXPECT_NE(dynamic_cast<AlsaSpeaker*>(speaker.device()), nullptr);

  use_config("pcm.!default { type hw card \"nosuch\" }\n");
  SpeakerOnDemand without(open_sound_device);
  EXPECT_FALSE(without.open_now());
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(without.device()), nullptr);
  without.play_samples(std::vector<std::int16_t>(100, 1000), 22050);  // goes nowhere, quietly
}

}  // namespace
}  // namespace orthix
