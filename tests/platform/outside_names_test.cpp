// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Names from outside printed by the built program: a word file's name, a
// voice's name, a list's name and a word kept in the history, each with ESC,
// BEL, CR LF or ten thousand characters. Nothing of them reaches the
// terminal raw (standard error and output are the terminal here), and each
// message stays one line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "platform/history/sqlite_history.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/spoken_surroundings.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

struct OutsideName {
  const char* label;
  std::string text;
};

void PrintTo(const OutsideName& c, std::ostream* os) { *os << c.label; }

const std::vector<OutsideName>& outside_names() {
  static const std::vector<OutsideName> names = {
      {"title_and_colour", "x\x1B]0;PWNED\x07\x1B[31m"},
      {"bell", "ding\x07\x07"},
      {"cr_lf", "one\r\ntwo"},
      {"ten_thousand_characters", std::string(10000, 'n')},
  };
  return names;
}

// What in the program's output is not text and line ends: each offending
// character's offset, or none.
std::vector<std::size_t> raw_controls(const std::string& output) {
  std::vector<std::size_t> found;
  std::size_t i = 0;
  while (i < output.size()) {
    const Utf8Sequence s = decode_utf8(std::string_view(output).substr(i));
    if (s.status != Utf8Sequence::Status::complete) {
      found.push_back(i++);
      continue;
    }
    const char32_t c = s.character;
    const bool line_end = c == U'\n' || (c == U'\r' && i + 1 < output.size() && output[i + 1] == '\n');
    if (!line_end && (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))) found.push_back(i);
    i += s.length;
  }
  return found;
}

std::size_t lines_of(const std::string& output) {
  return static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
}

// The program run with these arguments until it ends; its whole output.
std::string output_of(PtyTerminal::Options options, int status) {
  PtyTerminal t(std::move(options));
  EXPECT_EQ(t.wait_exit(20), status);
  t.drain_for(0.1);
  return t.transcript();
}

void expect_one_safe_line(const std::string& output, const std::string& begins) {
  EXPECT_EQ(raw_controls(output), std::vector<std::size_t>{}) << output;
  EXPECT_EQ(lines_of(output), 1u) << output;
  EXPECT_TRUE(output.starts_with(begins)) << output;
  EXPECT_TRUE(output.ends_with("\r\n")) << output;
  EXPECT_LT(output.size(), 400u) << "a long name is shortened";
}

class PrintedName : public ::testing::TestWithParam<OutsideName> {};

TEST_P(PrintedName, AMissingWordFileIsRefusedInOneSafeLine) {
  QuietDevices devices;
  TemporaryFolder folder("orthix-names");
  PtyTerminal::Options o = devices.options();
  o.arguments = {"--words", (folder.path() / GetParam().text).string() + ".txt"};
  expect_one_safe_line(output_of(o, 2), "orthix: " + folder.path().string() + "/");
}

TEST_P(PrintedName, ABadEntryOfAWordFileIsRefusedInOneSafeLine) {
  QuietDevices devices;
  TemporaryFolder folder("orthix-names");
  // A file name of at most 255 bytes, an entry with the name in it.
  const std::string name = GetParam().text.substr(0, 200);
  const fs::path file = folder.path() / name;
  std::string entry = GetParam().text;
  std::erase(entry, '\n');  // one line of the file
  std::ofstream(file, std::ios::binary) << "knight\n" << entry << ",\n";
  PtyTerminal::Options o = devices.options();
  o.arguments = {"--words", file.string()};
  const std::string output = output_of(o, 2);
  expect_one_safe_line(output, "orthix: " + folder.path().string() + "/");
  EXPECT_NE(output.find(":2: \""), std::string::npos) << output;
}

TEST_P(PrintedName, AnUnknownVoiceIsRefusedInOneSafeLine) {
  SpokenSurroundings surroundings(SpokenSurroundings::Sound::none);
  const std::string output = output_of(surroundings.options({"--say", "--voice", GetParam().text}), 2);
  expect_one_safe_line(output, "orthix: eSpeak NG has no voice \"");
}

// A history of one session over a list of this name, with this word missed.
class NamedHistory {
 public:
  explicit NamedHistory(const std::string& name) {
    SqliteHistory log(state_.history_file());
    log.begin_session({1, name, "0"});
    log.record_answer({name, name + "x", false, 50});
    EXPECT_EQ(log.finish(), std::nullopt);
  }
  PtyTerminal::Options options(std::vector<std::string> arguments) const {
    PtyTerminal::Options o = devices_.options();
    o.environment.emplace_back("XDG_STATE_HOME", state_.dir());
    o.arguments = std::move(arguments);
    return o;
  }
  const TemporaryState& state() const { return state_; }

 private:
  TemporaryState state_;
  QuietDevices devices_;
};

TEST_P(PrintedName, TheHistoryListingShowsListNamesAndWordsSafelyOneALine) {
  const NamedHistory history(GetParam().text);
  const std::string output = output_of(history.options({"--history"}), 0);
  EXPECT_EQ(raw_controls(output), std::vector<std::size_t>{}) << output;
  // Sessions (title, one), chart (blank, title, one), schedule (blank,
  // title, boxes, due), most missed (blank, title, header, one).
  EXPECT_EQ(lines_of(output), 13u) << output;
}

TEST_P(PrintedName, TheCsvOnATerminalHasNoRawControlCharacter) {
  const NamedHistory history(GetParam().text);
  const std::string output = output_of(history.options({"--history", "--csv"}), 0);
  EXPECT_EQ(raw_controls(output), std::vector<std::size_t>{}) << output;
  EXPECT_EQ(lines_of(output), 2u) << "the header and the one answer: " << output;
}

TEST_P(PrintedName, TheCsvIntoAFileKeepsTheDataExact) {
  const NamedHistory history(GetParam().text);
  const std::string csv = history.state().dir() + "/answers.csv";
  PtyTerminal::Options o = history.options({"-c", std::string(ORTHIX_BINARY) + " --history --csv > " + csv});
  o.program = "/bin/sh";
  EXPECT_EQ(output_of(o, 0), "");
  const std::string written = file_bytes(csv);
  EXPECT_NE(written.find(GetParam().text + "x"), std::string::npos) << "the typed answer, exact";
}

INSTANTIATE_TEST_SUITE_P(Names, PrintedName, ::testing::ValuesIn(outside_names()),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace orthix::testing
