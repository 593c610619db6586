// Printing the missed words: the first screen, the one status test per key,
// abort or retry while the printer is not ready, and the 59-line report byte
// for byte.
#include "reports/missed_on_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "report_test_support.h"

namespace orthix {
namespace {

using testing::missed_list;
using testing::placed;

// The headless host with a status byte that can change from one test of
// the printer to the next; it counts the tests.
class StatusSequenceHost : public HeadlessHost {
 public:
  std::vector<int> answers{223};  // in turn; the last one repeats
  int reads = 0;
  int printer_status() override {
    const auto i = std::min(static_cast<std::size_t>(reads), answers.size() - 1);
    ++reads;
    return answers[i];
  }
};

class PrinterFlow : public ::testing::Test {
 protected:
  // True when the procedure returned, false when it waits for a key.
  bool print() {
    try {
      print_missed_words(console, state);
      return true;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }
  std::string row(int r, int page = 0) const {
    std::string s;
    for (int col = 1; col <= 80; ++col) s += static_cast<char>(console.screen().page(page).at(r, col).code);
    return s;
  }
  void expect_first_screen() const {
    const std::string bar(80, '\xDB');
    EXPECT_EQ(row(1), bar);
    EXPECT_EQ(row(5), placed({{4, "Be sure printer is ready, and then"}}));
    EXPECT_EQ(row(6), placed({{4, "Press Enter to begin printing."}}));
    EXPECT_EQ(row(10), placed({{4, "Press 'Q' to return to menu"}}));
    EXPECT_EQ(row(25), bar);
    for (int r : {2, 3, 4, 7, 8, 9, 11, 24}) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
    // Blue on background 15, which shows as light grey.
    for (int r = 1; r <= 25; ++r) {
      for (int col = 1; col <= 80; ++col) {
        const Cell& cell = console.screen().page(0).at(r, col);
        ASSERT_EQ(cell.foreground(), 1) << r << "," << col;
        ASSERT_EQ(cell.background(), 7) << r << "," << col;
      }
    }
  }
  void expect_not_ready_box() const {
    EXPECT_EQ(row(12, 1).substr(31, 17), "Printer not ready");
    EXPECT_EQ(row(13, 1).substr(29, 21), "Abort or Retry (a/R)?");
  }

  StatusSequenceHost host;
  Console console{host};
  ProgramState state;
};

TEST_F(PrinterFlow, QReturnsWithoutTestingOrPrinting) {
  for (const char* key : {"q", "Q"}) {
    host.type(key);
    ASSERT_TRUE(print()) << key;
  }
  EXPECT_EQ(host.reads, 0);
  EXPECT_TRUE(host.printouts.empty());
  EXPECT_TRUE(host.printer_bytes.empty());
  expect_first_screen();
}

TEST_F(PrinterFlow, AnyOtherKeyTestsOnceAndPrintsWhenReady) {
  const std::vector<KeyPress> keys{KeyPress::character('\r'), KeyPress::character(' '), KeyPress::character('x'),
                                   KeyPress::special(scan::up)};
  for (KeyPress key : keys) {
    host.press(key);
    ASSERT_TRUE(print());
  }
  EXPECT_EQ(host.reads, 4);
  EXPECT_EQ(host.printouts.size(), 4u);
  EXPECT_TRUE(host.printer_bytes.empty());
  // No progress is shown: the first screen stays as it was.
  expect_first_screen();
}

TEST_F(PrinterFlow, WaitsOnTheFirstScreenBeforeTesting) {
  console.set_color(15, 1);
  console.clear_screen();
  EXPECT_FALSE(print());
  EXPECT_EQ(host.reads, 0);
  expect_first_screen();
}

class PrinterNotReady : public PrinterFlow, public ::testing::WithParamInterface<int> {};

TEST_P(PrinterNotReady, OffersAbortOrRetryAndAAbandons) {
  host.answers = {GetParam()};
  host.type("\ra");
  ASSERT_TRUE(print());
  EXPECT_EQ(host.reads, 1);
  EXPECT_TRUE(host.printouts.empty());
  EXPECT_TRUE(host.printer_bytes.empty());
  expect_not_ready_box();
  expect_first_screen();
  EXPECT_EQ(state.last_key, "A");
}

// Busy, paper out, no port at all, a reserved bit clear, not selected, error.
INSTANTIATE_TEST_SUITE_P(Statuses, PrinterNotReady, ::testing::Values(95, 255, 0, 222, 239, 215));

TEST_F(PrinterFlow, CapitalAAbandonsToo) {
  host.answers = {95};
  host.type(" A");
  ASSERT_TRUE(print());
  EXPECT_TRUE(host.printouts.empty());
}

TEST_F(PrinterFlow, RetryRedrawsTheFirstScreenAndTestsOnlyAfterAnotherKey) {
  host.answers = {95, 223};
  host.type("\rr");
  EXPECT_FALSE(print());
  EXPECT_EQ(host.reads, 1);
  expect_first_screen();
}

TEST_F(PrinterFlow, RetryPrintsOnceThePrinterIsReady) {
  host.answers = {0, 95, 223};
  host.type("\rr\r\r\r");  // Enter also retries
  ASSERT_TRUE(print());
  EXPECT_EQ(host.reads, 3);
  EXPECT_EQ(host.printouts.size(), 1u);
  EXPECT_EQ(host.keys_left(), 0u);
}

// The report as the printer receives it.
std::string expected_report(const std::string& score, const std::string& count,
                            const std::array<std::string, 51>& slot) {
  std::string r = "\r\n\r\n\r\n";
  r += std::string(34, ' ') + " You got " + score + "\r\n";
  r += std::string(31, ' ') + "correct out of " + count + "\r\n";
  r += "\r\n\r\n";
  r += std::string(29, ' ') + "Words you missed were...\r\n";
  r += "\r\n\r\n";
  for (int k = 1; k <= 25; ++k) {
    const std::string& odd = slot[static_cast<std::size_t>(2 * k - 1)];
    if (k > 1) r += "\r\n";
    r += std::string(14, ' ') + odd + std::string(42 - odd.size(), ' ') + slot[static_cast<std::size_t>(2 * k)] + "\r\n";
  }
  return r;
}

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

class PrinterReport : public PrinterFlow, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PrinterReport, SendsFiftyNineLinesAsOnePrintout) {
  const ReportCase& c = GetParam();
  state.score = c.score;
  state.word_count = c.word_count;
  state.missed_count = static_cast<std::int16_t>(c.missed);
  state.missed_words = missed_list(c.missed);
  const ProgramState before = state;
  host.type("\r");
  ASSERT_TRUE(print());
  ASSERT_EQ(host.printouts.size(), 1u);
  const std::string& report = host.printouts[0];
  EXPECT_EQ(report, expected_report(c.score_text, c.count_text, state.missed_words));
  EXPECT_EQ(lines_of(report).size(), 59u);
  EXPECT_EQ(report.find('\f'), std::string::npos);
  EXPECT_TRUE(host.printer_bytes.empty());
  // The words stay, so the user can print again.
  EXPECT_EQ(state.missed_words, before.missed_words);
  EXPECT_EQ(state.score, before.score);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PrinterReport,
                         ::testing::Values(ReportCase{0, 0, 4, " 0 ", " 4 "}, ReportCase{4, 6, 10, " 6 ", " 10 "},
                                           ReportCase{55, 45, 100, " 45 ", " 100 "},
                                           ReportCase{0, 0, -3, " 0 ", "-3 "}));

TEST_F(PrinterFlow, ReportLinesForAScoreOfZeroAndEmptySlots) {
  state.word_count = 3;
  state.missed_words[1] = "necessary";
  state.missed_words[2] = "rhythm";
  state.missed_words[4] = "separate";
  host.type("\r");
  ASSERT_TRUE(print());
  ASSERT_EQ(host.printouts.size(), 1u);
  const std::vector<std::string> line = lines_of(host.printouts[0]);
  ASSERT_EQ(line.size(), 59u);
  EXPECT_EQ(line[3], std::string(34, ' ') + " You got  0 ");
  EXPECT_EQ(line[4], std::string(31, ' ') + "correct out of  3 ");
  EXPECT_EQ(line[7], std::string(29, ' ') + "Words you missed were...");
  EXPECT_EQ(line[10], std::string(14, ' ') + "necessary" + std::string(33, ' ') + "rhythm");
  EXPECT_EQ(line[11], "");
  EXPECT_EQ(line[12], std::string(56, ' ') + "separate");
  EXPECT_EQ(line[14], std::string(56, ' '));
  EXPECT_EQ(line[58], std::string(56, ' '));
  for (int i : {0, 1, 2, 5, 6, 8, 9, 57}) EXPECT_EQ(line[static_cast<std::size_t>(i)], "") << "line " << i + 1;
}

}  // namespace
}  // namespace orthix
