// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures the spoken words of the built orthix in a pseudo-terminal: the
// time from a pass's start (its first tone reaching the sound device) to the
// word's first speech sample reaching it, and resident memory at that pass's
// entry with and without --say, as medians over rounds that alternate the
// two. The sound device is ALSA's file PCM writing raw samples into a FIFO
// this program reads, time-stamping the samples as they arrive; behind it a
// null device that takes every sample at once, so a sample arrives when the
// program hands it over.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/shown_word.h"
#include "tests/platform/support/temporary_folder.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::bench::status_kib;

namespace fs = std::filesystem;
using orthix::testing::PtyTerminal;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "speech bench: %s\n", what);
  std::exit(1);
}

// Reads the FIFO the sound device writes and notes when the first sample
// that is neither silence nor the tones' square wave arrives, and when the
// series of tones before it began (a tone after half a second without one).
class SoundReader {
 public:
  explicit SoundReader(const fs::path& fifo) : thread_([this, fifo] { run(fifo); }) {}
  ~SoundReader() {
    stop_ = true;
    thread_.join();
  }
  // Milliseconds from the start of the tones before the first speech to it.
  std::optional<double> tones_to_speech_ms() const {
    const auto speech = first_speech_.load();
    if (speech == 0) return std::nullopt;
    return static_cast<double>(speech - speech_series_.load()) / 1e6;
  }

 private:
  void run(const fs::path& fifo) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    std::vector<std::int16_t> buffer(4096);
    while (!stop_) {
      const ssize_t got = ::read(fd, buffer.data(), buffer.size() * sizeof(std::int16_t));
      if (got <= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        continue;
      }
      const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
      const auto samples = static_cast<std::size_t>(got) / sizeof(std::int16_t);
      for (std::size_t i = 0; i < samples && first_speech_ == 0; ++i) {
        const std::int16_t v = buffer[i];
        if (v == 3277 || v == -3277) {
          if (now - last_tone_ > 500'000'000) series_ = now;
          last_tone_ = now;
        } else if (v != 0) {
          speech_series_ = series_;
          first_speech_ = now;
        }
      }
    }
    ::close(fd);
  }

  std::atomic<bool> stop_{false};
  std::int64_t last_tone_ = 0;  // reader thread only, nanoseconds
  std::int64_t series_ = 0;
  std::atomic<std::int64_t> first_speech_{0};
  std::atomic<std::int64_t> speech_series_{0};
  std::thread thread_;
};

struct Round {
  double to_speech_ms = -1;  // with --say only
  double resident_kib = 0;
  double peak_kib = 0;
};

// One session of one word: from the title to the pass's entry.
Round measure(const PtyTerminal::Options& base, const fs::path& fifo, bool say) {
  SoundReader reader(fifo);
  PtyTerminal::Options options = base;
  if (say) options.arguments.insert(options.arguments.begin(), {"--say", "--voice", "en"});
  PtyTerminal t(options);
  orthix::testing::ScreenHistory history(t, {12});
  // The pass's word on view: its tones and the word are over by the entry.  if (!t.wait_for([&] { return t.shows("
  // Press Any Key. . . "); }, 20)) fail("no title");
  t.send(" ");
  if (!t.wait_for([&] { return t.shows("Read Instructions"); }, 20)) fail("no menu");
  t.send("1\r");
  if (!t.wait_for([&] { return t.shows("How many words"); }, 20)) fail("no count prompt");
  t.send("1\r");
  if (!t.wait_for(
          [&] {
            return history.seen(
                12, [](const orthix::testing::RowCells& r) { return orthix::testing::word_in_bar(r).has_value(); });
          },
          20)) {
    fail("no word flashed");
  }
  t.drain_for(2.0);
  Round r;
  if (say) {
    const auto heard = reader.tones_to_speech_ms();
    if (!heard) fail("no speech reached the device");
    r.to_speech_ms = *heard;
  }
  r.resident_kib = static_cast<double>(status_kib(t.pid(), "VmRSS"));
  r.peak_kib = static_cast<double>(status_kib(t.pid(), "VmHWM"));
  t.signal(SIGTERM);
  t.wait_exit(10);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  orthix::testing::QuietDevices quiet;
  orthix::testing::TemporaryFolder folder("orthix-speech-bench");
  const fs::path fifo = folder.path() / "sound.fifo";
  if (mkfifo(fifo.c_str(), 0600) != 0) fail("no FIFO");
  const fs::path config = folder.path() / "asound.conf";
  std::ofstream(config) << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n  file \"" << fifo.string()
                        << "\"\n  format \"raw\"\n}\n";
  const fs::path words = folder.path() / "words.txt";
  std::ofstream(words) << "accelerate\n";

  PtyTerminal::Options options = quiet.options();
  for (auto& [name, value] : options.environment) {
    if (name == "ALSA_CONFIG_PATH") value = config.string();
  }
  options.arguments = {"--words", words.string()};

  std::vector<double> latency, with_rss, with_hwm, without_rss, without_hwm;
  for (int i = 0; i < rounds; ++i) {
    const Round with = measure(options, fifo, true);
    const Round without = measure(options, fifo, false);
    latency.push_back(with.to_speech_ms);
    with_rss.push_back(with.resident_kib);
    with_hwm.push_back(with.peak_kib);
    without_rss.push_back(without.resident_kib);
    without_hwm.push_back(without.peak_kib);
  }
  std::sort(latency.begin(), latency.end());
  std::printf("spoken words (\"accelerate\", voice en), medians of %d alternating rounds\n", rounds);
  std::printf(
      "pass start (first tone) to the first speech sample at the device  %6.1f ms (fastest %.1f, slowest %.1f)\n",
      median(latency), latency.front(), latency.back());
  std::printf("  of which the 200 Hz tone before the word is handed to the voice: 3 ticks, %.1f ms\n", 3e3 / 18.2);
  std::printf("memory at the entry, resident (VmRSS)   --say %6.0f KiB   without %6.0f KiB   ratio %5.2f\n",
              median(with_rss), median(without_rss), median(with_rss) / median(without_rss));
  std::printf("memory at the entry, at most (VmHWM)    --say %6.0f KiB   without %6.0f KiB   ratio %5.2f\n",
              median(with_hwm), median(without_hwm), median(with_hwm) / median(without_hwm));
  return 0;
}
