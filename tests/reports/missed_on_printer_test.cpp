// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Printing the missed words: the first screen, the status test a key starts,
// and the 59-line report byte for byte.
#include "reports/missed_on_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "printer_flow_fixture.h"
#include "report_test_support.h"

namespace orthix {
namespace {

using testing::expected_report;
using testing::missed_list;
using testing::PrinterFlow;

// Runs print_missed_words through the fixture's print() and checks what reaches the headless host.
// Keys are queued before the call; print() returns false when the procedure asks for a key that is
// not there, which is how a test detects waiting. host.reads counts the status tests and
// host.printouts holds the reports taken, and both add up over repeated calls within one test.
TEST_F(PrinterFlow, QReturnsWithoutTestingOrPrinting) {
  for (const char* key : {"q", "Q"}) {
    host.type(key);
    ASSERT_TRUE(print()) << key;
  }
  EXPECT_EQ(host.reads, 0);
  EXPECT_TRUE(host.printouts.empty());
  EXPECT_TRUE(console.printer_channel().printout().empty());
  expect_first_screen();
}

// The fixture's status byte stays 223, so the four calls give four status tests and four
// printouts.
TEST_F(PrinterFlow, AnyOtherKeyTestsOnceAndPrintsWhenReady) {
  const std::vector<KeyPress> keys{KeyPress::character('\r'), KeyPress::character(' '), KeyPress::character('x'),
                                   KeyPress::special(scan::up)};
  for (KeyPress key : keys) {
    host.press(key);
    ASSERT_TRUE(print());
  }
  EXPECT_EQ(host.reads, 4);
  EXPECT_EQ(host.printouts.size(), 4u);
  EXPECT_TRUE(console.printer_channel().printout().empty());
  // No progress is shown: the first screen stays as it was.
  expect_first_screen();
}

// No key is queued, so print() comes back false at the first wait. Clearing the screen in 15 on 1
// beforehand means the colours expect_first_screen checks must come from the procedure.
TEST_F(PrinterFlow, WaitsOnTheFirstScreenBeforeTesting) {
  console.set_color(15, 1);
  console.clear_screen();
  EXPECT_FALSE(print());
  EXPECT_EQ(host.reads, 0);
  expect_first_screen();
}

// Splits at each CR LF and drops it. For "a\r\nb\r\n" start goes 0, 3, 6, and 6 is the size; text
// after the last line end would fail the check and be absent from the result.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the report ends with a line end";
  return lines;
}

struct ReportCase {
  int missed;
  std::int16_t score;
  std::int16_t word_count;
  std::string score_text;
  std::string count_text;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.missed << " missed, " << c.score << " of " << c.word_count;
}

// PrinterFlow already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PrinterReport : public PrinterFlow, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PrinterReport, SendsFiftyNineLinesAsOnePrintout) {
  const ReportCase& c = GetParam();
  state.session.score = c.score;
  state.session.word_count = c.word_count;
  state.session.missed_count = static_cast<std::int16_t>(c.missed);
  state.session.missed_words = missed_list(c.missed);
  const ProgramRecord before = state;
  host.type("\r");
  ASSERT_TRUE(print());
  ASSERT_EQ(host.printouts.size(), 1u);
  const std::string& report = host.printouts[0];
  EXPECT_EQ(report, expected_report(c.score_text, c.count_text, state.session.missed_words));
  // Ten lines come before the words, then 25 rows with 24 blank lines between them: 10 + 25 + 24 =
  // 59.
  EXPECT_EQ(lines_of(report).size(), 59u);
  EXPECT_EQ(report.find('\f'), std::string::npos);
  EXPECT_TRUE(console.printer_channel().printout().empty());
  // The words stay, so the user can print again.
  EXPECT_EQ(state.session.missed_words, before.session.missed_words);
  EXPECT_EQ(state.session.score, before.session.score);
}

// With 55 missed, missed_list still fills only slots 1 to 50, so the report keeps its length.
INSTANTIATE_TEST_SUITE_P(Sessions, PrinterReport,
                         ::testing::Values(ReportCase{0, 0, 4, " 0 ", " 4 "}, ReportCase{4, 6, 10, " 6 ", " 10 "},
                                           ReportCase{55, 45, 100, " 45 ", " 100 "},
                                           ReportCase{0, 0, -3, " 0 ", "-3 "}));

TEST_F(PrinterFlow, ReportLinesForAScoreOfZeroAndEmptySlots) {
  state.session.word_count = 3;
  state.session.missed_words[1] = "necessary";
  state.session.missed_words[2] = "rhythm";
  state.session.missed_words[4] = "separate";
  host.type("\r");
  ASSERT_TRUE(print());
  ASSERT_EQ(host.printouts.size(), 1u);
  const std::vector<std::string> line = lines_of(host.printouts[0]);
  ASSERT_EQ(line.size(), 59u);
  EXPECT_EQ(line[3], std::string(34, ' ') + " You got  0 ");
  EXPECT_EQ(line[4], std::string(31, ' ') + "correct out of  3 ");
  EXPECT_EQ(line[7], std::string(29, ' ') + "Words you missed were...");
  // 14 blanks, 9 letters and 33 blanks make 56, so the even slot starts at column 57.
  EXPECT_EQ(line[10], std::string(14, ' ') + "necessary" + std::string(33, ' ') + "rhythm");
  EXPECT_EQ(line[11], "");
  EXPECT_EQ(line[12], std::string(56, ' ') + "separate");
  // Slots 5 and 6 are empty, yet their row keeps its 56 blanks.
  EXPECT_EQ(line[14], std::string(56, ' '));
  EXPECT_EQ(line[58], std::string(56, ' '));
  for (int i : {0, 1, 2, 5, 6, 8, 9, 57}) EXPECT_EQ(line[static_cast<std::size_t>(i)], "") << "line " << i + 1;
}

}  // namespace
}  // namespace orthix
