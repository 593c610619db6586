// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the fixed screens back cell by cell: where a run of one colour
// ends, where the text of a row begins and ends, what the copying texts must
// not say.
#pragma once

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/program_harness.h"

namespace orthix::testing {

// How many cells from column `from` on have these colours, up to the first
// that has not (or the end of the 80-column row).
inline int colour_run(const ProgramHarness& h, int row, int from, int fg, int bg, int page = 0) {
  int n = 0;
  for (int c = from; c <= 80; ++c, ++n) {
    const Cell& cell = h.cell(row, c, page);
    if (cell.foreground() != fg || cell.background() != bg) break;
  }
  return n;
}

// Column of the first / last cell of a row that is not a blank (0 if none).
inline int first_mark(const ProgramHarness& h, int row, int page = 0) {
  for (int c = 1; c <= 80; ++c) {
    const auto code = h.cell(row, c, page).code;
    if (code != ' ' && code != 0) return c;
  }
  return 0;
}
inline int last_mark(const ProgramHarness& h, int row, int page = 0) {
  for (int c = 80; c >= 1; --c) {
    const auto code = h.cell(row, c, page).code;
    if (code != ' ' && code != 0) return c;
  }
  return 0;
}

// True when every cell of the row shows the same blank in these colours.
inline bool blank_row(const ProgramHarness& h, int row, int fg, int bg, int page = 0) {
  for (int c = 1; c <= 80; ++c) {
    const Cell& cell = h.cell(row, c, page);
    if (cell.code != ' ' || cell.foreground() != fg || cell.background() != bg || cell.blink()) return false;
  }
  return true;
}

inline std::string repeated(int n, unsigned char code) {
  return std::string(static_cast<std::size_t>(n), static_cast<char>(code));
}

// What a page's cells say that the program must not claim of itself: the
// shareware terms and a postal address. Each finding with its row.
inline std::vector<std::string> untrue_claims(const ProgramHarness& h, int page = 0) {
  static const char* const kWords[] = {"shareware", "register", "not to sell", "contribution",
                                       "lane",      "street",   "p.o. box",    "postal"};
  // A postcode or ZIP code: a run of four or five digits, or the letter and
  // digit pairs of a British one.
  static const std::regex kPostcode(R"(\b[0-9]{4,5}\b|\b[A-Za-z]{1,2}[0-9][0-9A-Za-z]? [0-9][A-Za-z]{2}\b)");
  std::vector<std::string> found;
  for (int r = 1; r <= 25; ++r) {
    const std::string text = h.row(r, page);
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const char* word : kWords)
      if (lower.find(word) != std::string::npos) found.push_back("row " + std::to_string(r) + ": " + word);
    if (std::regex_search(text, kPostcode)) found.push_back("row " + std::to_string(r) + ": a postcode: " + text);
  }
  return found;
}

}  // namespace orthix::testing
