// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program's speaker and printer when they are used: nothing of
// them is loaded before it is needed, a print server that never answers does
// not hold up the first picture, and a sound device that stopped taking
// samples does not hold up the way out; the command it pipes into runs with
// the ordinary signal mask.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix {
namespace {

using testing::TemporaryFolder;

namespace fs = std::filesystem;
using testing::PtyTerminal;
using testing::QuietDevices;
using Clock = std::chrono::steady_clock;

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string maps_of(pid_t pid) { return read_text("/proc/" + std::to_string(pid) + "/maps"); }

// The value of one line of /proc/PID/status ("SigBlk", "SigIgn").
std::string status_field(pid_t pid, const std::string& name) {
  std::istringstream in(read_text("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(name + ":", 0) == 0) {
      const auto value = line.find_first_not_of(" \t", name.size() + 1);
      return value == std::string::npos ? "" : line.substr(value);
    }
  }
  return "";
}

void set(PtyTerminal::Options& options, const std::string& name, const std::string& value) {
  for (auto& [n, v] : options.environment) {
    if (n == name) {
      v = value;
      return;
    }
  }
  options.environment.emplace_back(name, value);
}

bool at_main_menu(const PtyTerminal& t) { return t.shows("[ENTER] to Select") && t.shows("Read Instructions"); }

// From the title to the main menu, then Sound ON: the box's tones.
void sound_some_tones(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10));
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return at_main_menu(t); }, 10));
  t.send("2\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound ON (default)"); }, 10));
  t.send("\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound now ON") && t.shows("(Press A Key)"); }, 10));
}

TEST(DevicesAtUse, NeitherLibraryIsMappedAtTheMainMenuAndLibasoundIsAfterATone) {
  QuietDevices quiet;
  PtyTerminal t(quiet.options());
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10));
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return at_main_menu(t); }, 10));
  const std::string at_menu = maps_of(t.pid());
  ASSERT_NE(at_menu.find("libncursesw"), std::string::npos) << "the maps are read";
  EXPECT_EQ(at_menu.find("libasound"), std::string::npos);
  EXPECT_EQ(at_menu.find("libcups"), std::string::npos);
  EXPECT_EQ(at_menu.find("libSDL2"), std::string::npos) << "a terminal run never loads the window's library";
  EXPECT_EQ(at_menu.find("libutf8proc"), std::string::npos) << "the built-in words never need the Unicode rules";
  t.send("2\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound ON (default)"); }, 10));
  t.send("\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Sound now ON"); }, 10));
  const std::string after_tone = maps_of(t.pid());
  EXPECT_NE(after_tone.find("libasound.so.2"), std::string::npos);
  EXPECT_EQ(after_tone.find("libcups"), std::string::npos);
  EXPECT_EQ(after_tone.find("libSDL2"), std::string::npos);
  EXPECT_EQ(after_tone.find("libutf8proc"), std::string::npos);
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
}

// Seconds from the start to the first picture (the title's banners and
// product line), the median of a few runs.
double median_start_seconds(const PtyTerminal::Options& options) {
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    const auto begin = Clock::now();
    PtyTerminal t(options);
    if (!t.wait_for([&] { return t.shows(" ORTHIX  v1.2 ") && t.shows("S O F T W A R E"); }, 20)) return 1e9;
    runs.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    t.signal(SIGTERM);
    t.wait_exit(10);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

TEST(DevicesAtUse, APrintServerThatNeverAnswersDoesNotHoldUpTheFirstPicture) {
  QuietDevices quiet;
  // A server that takes connections (the backlog does) and never answers.
  const fs::path socket_path = fs::temp_directory_path() / ("orthix-mute-" + std::to_string(getpid()) + ".sock");
  fs::remove(socket_path);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket_path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 64), 0);

  const double without_server = median_start_seconds(quiet.options());
  PtyTerminal::Options mute = quiet.options();
  set(mute, "CUPS_SERVER", socket_path.string());
  const double with_mute_server = median_start_seconds(mute);
  close(listener);
  fs::remove(socket_path);
  // Looking the printer up before the first picture made this ratio several
  // hundred (a lookup waits seconds for the answer).
  EXPECT_LT(with_mute_server / without_server, 5.0)
      << "no server " << without_server << " s, a mute one " << with_mute_server << " s";
}

// A sound device that pipes its samples into a command that never reads
// them; the command notes its process id first.
class StuckSoundSink : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "asound.conf") << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n"
                                           "  file \"|echo $$ > "
                                        << (dir_ / "sink.pid").string()
                                        << "; exec sleep 100000\"\n  format \"raw\"\n}\n";
    options_ = quiet_.options();
    set(options_, "ALSA_CONFIG_PATH", (dir_ / "asound.conf").string());
  }
  void TearDown() override {
    if (sink_ > 0) kill(sink_, SIGKILL);
  }

  // The sink's process id once it has noted it.
  pid_t sink() {
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < give_up) {
      const std::string text = read_text(dir_ / "sink.pid");
      if (!text.empty() && text.back() == '\n') return sink_ = static_cast<pid_t>(std::stol(text));
      usleep(10000);
    }
    return -1;
  }

  // Seconds from the terminal given back to the process gone, or a large
  // number when it does not end within ten seconds.
  static double seconds_from_restore_to_exit(PtyTerminal& t) {
    if (!t.wait_for([&] { return !t.alternate_screen(); }, 15)) return 1e9;
    const auto restored = Clock::now();
    if (!t.wait_exit(10)) return 1e9;
    return std::chrono::duration<double>(Clock::now() - restored).count();
  }

  QuietDevices quiet_;
  TemporaryFolder folder_{"orthix-sink"};
  const fs::path dir_ = folder_.path();
  PtyTerminal::Options options_;
  pid_t sink_ = -1;
};

TEST_F(StuckSoundSink, QuittingThroughTheMenuEndsWithinASecondOfTheTerminalGivenBack) {
  PtyTerminal t(options_);
  sound_some_tones(t);
  ASSERT_GT(sink(), 0);
  EXPECT_EQ(status_field(sink_, "SigBlk"), "0000000000000000") << "the sink blocks no signal";
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return at_main_menu(t); }, 10));
  t.send("5\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Press Any Key to leave program..."); }, 10));
  t.send(" ");
  EXPECT_LT(seconds_from_restore_to_exit(t), 1.0);
  EXPECT_EQ(t.wait_exit(1), 0);
}

TEST_F(StuckSoundSink, SigtermEndsWithinASecondOfTheTerminalGivenBack) {
  PtyTerminal t(options_);
  sound_some_tones(t);
  ASSERT_GT(sink(), 0);
  EXPECT_EQ(status_field(sink_, "SigBlk"), "0000000000000000") << "the sink blocks no signal";
  t.signal(SIGTERM);
  EXPECT_LT(seconds_from_restore_to_exit(t), 1.0);
  EXPECT_EQ(t.wait_exit(1), 128 + SIGTERM);
  // The sink ends on SIGTERM, as an ordinary command does.
  ASSERT_EQ(kill(sink_, SIGTERM), 0);
  const auto give_up = Clock::now() + std::chrono::seconds(5);
  while (kill(sink_, 0) == 0 && status_field(sink_, "State").rfind("Z", 0) != 0 && Clock::now() < give_up) {
    usleep(10000);
  }
  EXPECT_TRUE(kill(sink_, 0) != 0 || status_field(sink_, "State").rfind("Z", 0) == 0) << "the sink ended";
}

}  // namespace
}  // namespace orthix
