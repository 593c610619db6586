// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Devices that fail while the program uses them: a sound device that breaks
// off in the middle of a tone series, and a printer that goes away in the
// middle of a report. The program goes on; nothing in memory is lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "console/console.h"
#include "platform/print/parallel_port_printer.h"
#include "platform/sound/alsa_speaker.h"
#include "record/program_record.h"
#include "reports/missed_on_printer.h"
#include "tests/platform/support/clock_tick.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/support/headless_host.h"

namespace orthix {
namespace {

using testing::TemporaryFolder;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of its own, removed at the end; SIGPIPE ignored as the program
// itself ignores it, so a device that goes away is an error, not the end.
class DeviceFaults : public ::testing::Test {
 protected:
  void SetUp() override { old_pipe_ = signal(SIGPIPE, SIG_IGN); }
  void TearDown() override {
    signal(SIGPIPE, old_pipe_);
    unsetenv("ALSA_CONFIG_PATH");
  }

  TemporaryFolder folder_{"orthix-faults"};
  const fs::path dir_ = folder_.path();
  void (*old_pipe_)(int) = SIG_DFL;
};

TEST_F(DeviceFaults, SoundDeviceFailingMidwayLeavesTheSpeakerTimedOnly) {
  // The default PCM pipes its samples into a command that stops reading
  // after a tenth of a second of sound and goes away.
  const fs::path config = dir_ / "asound.conf";
  std::ofstream(config) << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n"
                           "  file \"|head -c 8000 > /dev/null\"\n  format \"raw\"\n}\n";
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  auto speaker = AlsaSpeaker::open();
  ASSERT_NE(speaker, nullptr) << "the piped PCM opens";

  // The correct-answer screen's forty tones, handed over as the console
  // does: each when the one before has ended.
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 8; ++pass) {
    for (int f : {1503, 752, 501, 376, 301}) {
      const auto before = std::chrono::steady_clock::now();
      speaker->start_tone(f, testing::kTick);
      EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms) << "handing over a tone never blocks";
      std::this_thread::sleep_for(std::chrono::duration<double>(testing::kTick));
    }
  }
  auto drained = std::async(std::launch::async, [&] { speaker->drain(); });
  ASSERT_EQ(drained.wait_for(5s), std::future_status::ready) << "the way out does not wait on a dead device";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
  // After the failure the speaker still takes tones and silence.
  speaker->start_tone(440, 0.05);
  speaker->silence();
  auto again = std::async(std::launch::async, [&] { speaker->drain(); });
  EXPECT_EQ(again.wait_for(5s), std::future_status::ready);
}

TEST_F(DeviceFaults, TheProgramGoesOnWhenItsSoundDeviceFailsMidway) {
  // The built program with a sound device that takes a few milliseconds of
  // sound and then goes away: the sound options' tones run into it.
  const fs::path config = dir_ / "asound.conf";
  std::ofstream(config) << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n"
                           "  file \"|head -c 2000 > /dev/null\"\n  format \"raw\"\n}\n";
  testing::QuietDevices quiet;
  testing::PtyTerminal::Options options = quiet.options();
  for (auto& [name, value] : options.environment)
    if (name == "ALSA_CONFIG_PATH") value = config.string();
  testing::PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10));
  t.send(" ");
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(t.wait_for([&] { return t.shows("[ENTER] to Select") && t.shows("Read Instructions"); }, 10))
        << "round " << round;
    t.send("2\r");  // Sound Options
    ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound ON (default)"); }, 10));
    t.send("\r");  // Sound ON: the box's tones, then the rising scale
    ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound now ON") && t.shows("(Press A Key)"); }, 10));
    t.send(" ");
  }
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Read Instructions"); }, 10));
  t.send("5\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Press Any Key to leave program..."); }, 10));
  t.send(" ");
  EXPECT_EQ(t.wait_exit(10), 0);
}

// A host on virtual time whose printer is a real parallel-port printer,
// taken to be ready (a fifo has no status register).
class PortHost : public HeadlessHost {
 public:
  explicit PortHost(Printer& port) : ready_port_(port) {}
  Printer& printer() override { return ready_port_; }

 private:
  class ReadyPort : public Printer {
   public:
    explicit ReadyPort(Printer& port) : port_(port) {}
    int status() override { return kPrinterReady; }
    bool print(std::string_view printout) override { return port_.print(printout); }

   private:
    Printer& port_;
  };
  ReadyPort ready_port_;
};

ProgramRecord session_with_misses() {
  ProgramRecord state;
  state.session.word_count = 10;
  state.session.score = 6;
  state.session.missed_count = 4;
  const char* missed[] = {"phlegm", "zeppelin", "cow", "schizophrenia"};
  for (int i = 0; i < 4; ++i) state.session.missed_words[static_cast<std::size_t>(i + 1)] = missed[i];
  return state;
}

// Reads up to `limit` bytes from the fifo, then closes it: the printer has
// gone away in the middle of the report.
std::string read_then_vanish(int fd, std::size_t limit) {
  std::string got;
  char buf[256];
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  while (got.size() < limit && std::chrono::steady_clock::now() < give_up) {
    const ssize_t n = read(fd, buf, std::min(sizeof buf, limit - got.size()));
    if (n > 0) {
      got.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;  // every writer has closed
    } else {
      std::this_thread::sleep_for(1ms);
    }
  }
  close(fd);
  return got;
}

TEST_F(DeviceFaults, PrinterVanishingMidwayEndsThePrintoutAndKeepsTheWords) {
  // The port is a fifo whose reader already holds a page of earlier output,
  // so the report cannot vanish into the pipe's buffer at once; the reader
  // takes part of the report and goes away.
  const fs::path port = dir_ / "lp";
  ASSERT_EQ(mkfifo(port.c_str(), 0600), 0);
  const int reader = open(port.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int page = fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GE(page, 4096);
  {
    const int earlier = open(port.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(earlier, 0);
    const std::string filler(static_cast<std::size_t>(page) - 100, 'e');
    ASSERT_EQ(write(earlier, filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));
    close(earlier);
  }
  auto printer = ParallelPortPrinter::open(port.string(), 5.0);
  ASSERT_NE(printer, nullptr);

  ProgramRecord state = session_with_misses();
  const ProgramRecord before = state;
  PortHost host(*printer);
  Console console(host);
  host.type("\r");  // "Press Enter to begin printing."
  const std::size_t taken = static_cast<std::size_t>(page) - 100 + 250;
  auto vanishing = std::async(std::launch::async, read_then_vanish, reader, taken);
  auto printing = std::async(std::launch::async, [&] { print_missed_words(console, state.settings, state.session); });
  ASSERT_EQ(printing.wait_for(15s), std::future_status::ready) << "the printout ends instead of hanging";
  const std::string got = vanishing.get().substr(static_cast<std::size_t>(page) - 100);
  EXPECT_EQ(got.size(), 250u);
  EXPECT_EQ(got.substr(0, 6), "\r\n\r\n\r\n") << "the start of the report";
  EXPECT_EQ(state.session.missed_words, before.session.missed_words);
  EXPECT_EQ(state.session.score, before.session.score);
  EXPECT_EQ(state.session.word_count, before.session.word_count);
  printer.reset();

  // The printer comes back: printing again sends the whole report.
  const fs::path port_again = dir_ / "lp-again";
  ASSERT_EQ(mkfifo(port_again.c_str(), 0600), 0);
  const int reader_again = open(port_again.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader_again, 0);
  auto printer_again = ParallelPortPrinter::open(port_again.string(), 5.0);
  ASSERT_NE(printer_again, nullptr);
  PortHost host_again(*printer_again);
  Console console_again(host_again);
  host_again.type("\r");
  print_missed_words(console_again, state.settings, state.session);
  printer_again.reset();
  const std::string report = read_then_vanish(reader_again, 1 << 16);
  EXPECT_EQ(report.substr(0, 250), got);
  EXPECT_NE(report.find("phlegm"), std::string::npos);
  EXPECT_NE(report.find("schizophrenia"), std::string::npos);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 59) << "all 59 lines";
}

}  // namespace
}  // namespace orthix
