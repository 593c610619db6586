// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Helpers of the report tests: lists of missed words of a chosen size and
// expected screen rows built from texts at given columns.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "console/cp437_text.h"
#include "console/text_units.h"

namespace orthix::testing {

// The missed-word slots after `missed` wrong answers: slots 1 to 50 at most
// are filled, each with a different word of 3 to 13 letters (slot 10 has 13).
inline std::array<std::string, 51> missed_list(int missed) {
  std::array<std::string, 51> slots{};
  for (int i = 1; i <= std::min(missed, 50); ++i) {
    std::string word{'m', static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    word.resize(static_cast<std::size_t>(3 + i % 11), 'x');
    slots[static_cast<std::size_t>(i)] = word;
  }
  return slots;
}

// An 80-column row of blanks with each text placed from its column on.
inline std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string row(80, ' ');
  for (const auto& [column, text] : pieces) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

// The report as the printer receives it.
// In UTF-8 (utf8) the words are written as their UTF-8 and padded by their
// characters, as a report with a character beyond the code page is printed.
inline std::string expected_report(const std::string& score, const std::string& count,
                                   const std::array<std::string, 51>& slot, bool utf8 = false) {
  const auto written = [utf8](const std::string& w) { return utf8 ? cp437_to_utf8(w) : w; };
  std::string r = "\r\n\r\n\r\n";
  r += std::string(34, ' ') + " You got " + score + "\r\n";
  r += std::string(31, ' ') + "correct out of " + count + "\r\n";
  r += "\r\n\r\n";
  r += std::string(29, ' ') + "Words you missed were...\r\n";
  r += "\r\n\r\n";
  for (int k = 1; k <= 25; ++k) {
    const std::string& odd = slot[static_cast<std::size_t>(2 * k - 1)];
    if (k > 1) r += "\r\n";
    r += std::string(14, ' ') + written(odd) + std::string(42 - text_length(odd), ' ') +
         written(slot[static_cast<std::size_t>(2 * k)]) + "\r\n";
  }
  return r;
}

}  // namespace orthix::testing
