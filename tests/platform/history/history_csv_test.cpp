// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program's --history --csv read back by Python's csv module, as
// a spreadsheet import would: every field parses back, and one that would
// start a formula (=, +, -, @) arrives with a ' before it, as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/history/sqlite_history.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

// Each field of each record as Python's csv module reads the file.
std::vector<std::vector<std::string>> python_csv(const std::string& file) {
  // One field a line as hexadecimal UTF-8, a record ended by a lone ".".
  const std::string script =
      "import csv, sys\n"
      "for record in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):\n"
      "    for field in record: print(field.encode('utf-8').hex())\n"
      "    print('.')\n";
  const std::string command = "python3 -c \"$ORTHIX_SCRIPT\" '" + file + "'";
  setenv("ORTHIX_SCRIPT", script.c_str(), 1);
  std::vector<std::vector<std::string>> records(1);
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return {};
  char line[65536];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::string hex(line);
    if (!hex.empty() && hex.back() == '\n') hex.pop_back();
    if (hex == ".") {
      records.emplace_back();
      continue;
    }
    std::string field;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      field += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    records.back().push_back(field);
  }
  EXPECT_EQ(pclose(out), 0) << "python3 read the CSV";
  records.pop_back();
  return records;
}

TEST(HistoryCsv, EveryFieldParsesBackInPythonAndFormulaStartsAreText) {
  TemporaryState state;
  const std::vector<std::string> typed = {"=1+2", "@SUM(A1)", "+cmd", "-2+3", "a,\"b\"\r\nc", "knight"};
  {
    SqliteHistory log(state.history_file());
    log.begin_session({static_cast<std::int16_t>(typed.size()), "=1+1.txt", "00c0ffee00c0ffee"});
    for (const std::string& t : typed) log.record_answer({"knight", t, t == "knight", 50});
    ASSERT_EQ(log.finish(), std::nullopt);
  }
  const std::string csv = state.dir() + "/answers.csv";
  const std::string run = "XDG_STATE_HOME='" + state.dir() + "' " + ORTHIX_BINARY + " --history --csv > '" + csv + "'";
  ASSERT_EQ(std::system(run.c_str()), 0);

  const auto records = python_csv(csv);
  ASSERT_EQ(records.size(), typed.size() + 1) << file_bytes(csv);
  EXPECT_EQ(records[0].size(), 15u);
  const std::vector<std::string> expected_typed = {"'=1+2", "'@SUM(A1)", "'+cmd", "'-2+3", "a,\"b\"\r\nc", "knight"};
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    ASSERT_EQ(r.size(), 15u) << i;
    EXPECT_EQ(r[2], "'=1+1.txt") << "the list's name";
    EXPECT_EQ(r[3], "00c0ffee00c0ffee");
    EXPECT_EQ(r[6], "knight");
    EXPECT_EQ(r[7], expected_typed[i - 1]);
    EXPECT_EQ(r[8], typed[i - 1] == "knight" ? "1" : "0");
    EXPECT_EQ(r[14], "0") << "the session was kept whole";
  }
}

}  // namespace
}  // namespace orthix::testing
