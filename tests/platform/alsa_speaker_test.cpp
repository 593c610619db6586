// The speaker's real ALSA path: tones played into a WAV file through ALSA's
// file PCM (configured for this process only), read back sample by sample;
// and a machine whose default PCM does not open.
#include "platform/alsa_speaker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

#include "platform/real_devices.h"
#include "platform/silent_speaker.h"
#include "platform/speaker_on_demand.h"
#include "tests/platform/support/clock_tick.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix {
namespace {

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

struct Wav {
  unsigned rate = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int k = size - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return v;
}

// A mono 16-bit PCM WAV file; the data chunk runs to the end of the file.
std::optional<Wav> read_wav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  Wav wav;
  bool format_ok = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      format_ok = little_endian(bytes, body, 2) == 1 && little_endian(bytes, body + 2, 2) == 1 &&
                  little_endian(bytes, body + 14, 2) == 16;
      wav.rate = little_endian(bytes, body + 4, 4);
    } else if (id == "data") {
      if (!format_ok) return std::nullopt;
      for (std::size_t k = body; k + 1 < bytes.size(); k += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(little_endian(bytes, k, 2)));
      }
      return wav;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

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
  EXPECT_NE(dynamic_cast<AlsaSpeaker*>(open_sound_device().get()), nullptr);
  use_config("pcm.!default { type hw card \"nosuch\" }\n");
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(open_sound_device().get()), nullptr);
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
  SpeakerOnDemand without([] { return std::unique_ptr<SoundDevice>(AlsaSpeaker::open()); });
  without.start_tone(440, 0.01);
  EXPECT_NE(dynamic_cast<SilentSpeaker*>(without.device()), nullptr) << "no device: the tones are only timed";
}

}  // namespace
}  // namespace orthix
