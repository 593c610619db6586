// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// --check on the built program: a pasted list (byte-order mark, CR LF, curly
// apostrophe, no-break and zero-width spaces, numbering, a decomposed letter,
// an en dash, a line of several entries) ready with what was mended, by path
// and by a list's short name; a file with three bad lines refused with all
// three, status 2; no drill started either way (there is no terminal).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/support/command_output.h"
#include "tests/support/list_environment.h"

namespace orthix::testing {
namespace {

struct Checked {
  int status = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

Checked run_check(const ListEnvironment& lists, const std::string& arguments) {
  std::filesystem::create_directories(lists.home());
  const std::string errors = lists.home() + "/errors.txt";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(ORTHIX_BINARY) + " " + arguments +
                              " </dev/null 2>'" + errors + "'";
  const CommandOutput run = run_command(command);
  Checked ran{run.status, run.output, ""};
  std::ifstream in(errors, std::ios::binary);
  ran.errors.assign(std::istreambuf_iterator<char>(in), {});
  return ran;
}

const std::string kPasted =
    "\xEF\xBB\xBF"
    "because,\r\n"
    "don\u2019t\r\n"
    "ice\u00A0cream\r\n"
    "sch\u200Bool\r\n"
    "1. friend\r\n"
    "e\u0301te\u0301\r\n"
    "well\u2013known\r\n"
    "apple, pear; plum\r\n";

const std::string kMended =
    " (mended: curly quotes on 1 line, unusual blanks on 1 line, invisible characters on 1 line, dashes between "
    "letters on 1 line, numbering on 1 line, trailing commas on 1 line, several entries on 1 line)\n";

TEST(ListCheck, APastedListIsReadyWithWhatWasMendedByPathAndByName) {
  const ListEnvironment lists;
  const std::string path = ListEnvironment::write(lists.own_lists() / "week.txt", kPasted);
  const Checked by_path = run_check(lists, "--check '" + path + "'");
  EXPECT_EQ(by_path.status, 0) << by_path.errors;
  EXPECT_EQ(by_path.output, "10 words ready in " + path + kMended);
  EXPECT_EQ(by_path.errors, "");

  const Checked by_name = run_check(lists, "--check week");
  EXPECT_EQ(by_name.status, 0) << by_name.errors;
  EXPECT_EQ(by_name.output, "10 words ready in week" + kMended);

  const std::string plain = ListEnvironment::write(lists.own_lists() / "plain.txt", "cat\ndog\n");
  EXPECT_EQ(run_check(lists, "--check=" + plain).output, "2 words ready in " + plain + "\n");
}

TEST(ListCheck, AFileWithThreeBadLinesIsRefusedWithAllThree) {
  const ListEnvironment lists;
  const std::string path = ListEnvironment::write(lists.own_lists() / "bad.txt",
                                                  "cat\nr2d2\ndog\nice\u2028cream\n\u2603man\nfish,\n");
  const Checked ran = run_check(lists, "--check '" + path + "'");
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.output, "");
  EXPECT_EQ(ran.errors, "orthix: " + path +
                            ": 3 problems\n"
                            "line 2: \"r2d2\" contains \"2\", which is not a letter, apostrophe, hyphen or blank\n"
                            "line 4: \"ice\\xE2\\x80\\xA8cream\" holds U+2028 LINE SEPARATOR\n"
                            "line 5: \"\u2603man\" contains \"\u2603\" (U+2603 SNOWMAN), which is not a letter, "
                            "apostrophe, hyphen or blank\n");
}

TEST(ListCheck, GoesAloneAndNeedsAFile) {
  const ListEnvironment lists;
  const Checked with_drill = run_check(lists, "--check week --say");
  EXPECT_EQ(with_drill.status, 2);
  EXPECT_EQ(with_drill.errors,
            "orthix: --help, --version, --print-words, --voices, --learners, --lists and --check go alone\n");
  const Checked missing = run_check(lists, "--check nothing-here");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.errors, "orthix: nothing-here: No such file or directory\n");
}

}  // namespace
}  // namespace orthix::testing
