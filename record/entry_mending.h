// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Mending what word processors put into a pasted list, before the entry
// rules read it: curly apostrophes and quotes made straight, no-break and
// other spaces made blanks, zero-width and other format characters dropped,
// a dash between letters made a hyphen, a leading "1." or "1)" and a
// trailing comma or semicolon dropped; a line of entries separated by commas
// or semicolons cut into its entries. Text that is not UTF-8 is left to the
// entry rules, which refuse it. The Unicode rules are asked only of a
// character beyond ASCII that is no letter of code page 437.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/unicode_rules.h"

namespace orthix {

// What was mended, the kinds in the order a summary names them.
enum class Mending { quotes, blanks, invisible, dashes, numbering, trailing_comma, several_entries };
inline constexpr std::size_t kMendingKinds = 7;
// For each kind, how many lines (or entries) it mended.
using MendingCounts = std::array<std::size_t, kMendingKinds>;

struct MendedText {
  std::vector<std::string> entries;  // blanks around each dropped; none when nothing is left
  std::array<bool, kMendingKinds> mended{};
};

// One line's entry text (its sentence already cut off), blanks around it
// dropped. With `several` false (an entry of a structured list, one word by
// itself) commas and semicolons inside are left for the entry rules.
MendedText mend_pasted(std::string_view text, const UnicodeSource& unicode, bool several = true);

// Adds what one text had mended to the counts.
void count_mending(const MendedText& text, MendingCounts& counts);

// The summary, "" when nothing was mended: "curly quotes on 1 line,
// unusual blanks on 2 lines, several entries on 1 line".
std::string mending_summary(const MendingCounts& counts);

}  // namespace orthix
