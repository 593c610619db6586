// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program with spoken words in a real terminal: a voice that cannot
// speak and a dictation without a sound device are refused in one line
// before the terminal is touched; --voices lists the voices; --say without a
// device runs on; eSpeak NG is loaded only for the spoken options.
#include <gtest/gtest.h>
#include <termios.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/spoken_surroundings.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;
using Sound = SpokenSurroundings::Sound;

std::string maps_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  return {std::istreambuf_iterator<char>(in), {}};
}

// The program ended with `status` and wrote only `line`, the terminal still
// in its ordinary modes on its normal screen.
void expect_refused_before_the_terminal(PtyTerminal& t, int status, const std::string& line) {
  EXPECT_EQ(t.wait_exit(10), status);
  t.drain_for(0.2);
  EXPECT_EQ(t.transcript(), line + "\r\n");
  EXPECT_FALSE(t.alternate_screen());
  termios modes{};
  ASSERT_EQ(tcgetattr(t.master_fd(), &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ECHO, 0u);
}

struct RefusalCase {
  const char* label;
  std::vector<std::string> arguments;
  Sound sound;
  bool without_data;  // a home whose espeak-ng-data folder is empty
  std::string line;   // what the program says, from its start
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

class SpokenRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SpokenRefusal, IsOneLineAndStatusTwoBeforeTheTerminalIsTouched) {
  const RefusalCase& c = GetParam();
  SpokenSurroundings surroundings(c.sound);
  if (c.without_data) {
    // eSpeak NG looks in ~/espeak-ng-data before its own folder.
    fs::create_directories(surroundings.folder() / "home" / "espeak-ng-data");
    surroundings.set("HOME", (surroundings.folder() / "home").string());
  }
  PtyTerminal t(surroundings.options(c.arguments));
  expect_refused_before_the_terminal(t, 2, c.line);
}

const std::string kNoData =
    "orthix: eSpeak NG's data cannot be read (No such file or directory); it is in the package espeak-ng-data";

INSTANTIATE_TEST_SUITE_P(
    Refusals, SpokenRefusal,
    ::testing::Values(
        RefusalCase{"UnknownVoiceSay",
                    {"--say", "--voice", "martian"},
                    Sound::wav_file,
                    false,
                    "orthix: eSpeak NG has no voice \"martian\" (orthix --voices lists them)"},
        RefusalCase{"UnknownVoiceDictation",
                    {"--dictation", "--voice", "xx-yy"},
                    Sound::wav_file,
                    false,
                    "orthix: eSpeak NG has no voice \"xx-yy\" (orthix --voices lists them)"},
        RefusalCase{"UnknownVariant",
                    {"--dictation", "--voice", "en+f99"},
                    Sound::wav_file,
                    false,
                    "orthix: eSpeak NG has no voice variant \"f99\" (it has f1, f2, f3, f4, f5, m1, m2, m3 ...)"},
        RefusalCase{"RateOutOfRange",
                    {"--dictation", "--rate", "451"},
                    Sound::wav_file,
                    false,
                    "orthix: --rate needs a whole number of words a minute from 80 to 450"},
        RefusalCase{"DictationWithoutDevice",
                    {"--dictation"},
                    Sound::none,
                    false,
                    "orthix: --dictation needs a sound device, and none opens"},
        RefusalCase{"SayWithoutData", {"--say"}, Sound::wav_file, true, kNoData},
        RefusalCase{"VoicesWithoutData", {"--voices"}, Sound::wav_file, true, kNoData}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

TEST(SpokenWords, VoicesListsEveryVoiceOnceALineSortedByLanguage) {
  SpokenSurroundings surroundings(Sound::none);
  PtyTerminal t(surroundings.options({"--voices"}));
  EXPECT_EQ(t.wait_exit(10), 0);
  t.drain_for(0.2);
  EXPECT_FALSE(t.alternate_screen());
  std::istringstream in(t.transcript());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    ASSERT_TRUE(!line.empty() && line.back() == '\r') << line;
    line.pop_back();
    lines.push_back(line);
  }
  ASSERT_GT(lines.size(), 20u);
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
  for (const char* expected :
       {"de             German", "en-us          English (America)", "pt-br          Portuguese (Brazil)"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

TEST(SpokenWords, SayWithoutASoundDeviceRunsOnWithESpeakLoaded) {
  SpokenSurroundings surroundings(Sound::none);
  PtyTerminal t(surroundings.options({"--say"}));
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10));
  EXPECT_NE(maps_of(t.pid()).find("libespeak-ng.so"), std::string::npos);
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("[ENTER] to Select"); }, 10));
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
}

TEST(SpokenWords, WithoutTheSpokenOptionsESpeakIsNotLoaded) {
  SpokenSurroundings surroundings(Sound::wav_file);
  PtyTerminal t(surroundings.options({}));
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10));
  const std::string maps = maps_of(t.pid());
  ASSERT_NE(maps.find("libncursesw"), std::string::npos) << "the maps are read";
  EXPECT_EQ(maps.find("libespeak"), std::string::npos);
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
}

}  // namespace
}  // namespace orthix::testing
