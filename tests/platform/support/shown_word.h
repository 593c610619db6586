// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The word a drill pass flashes: black letters inside the light grey bar of
// row 12 on the 40-column screen, read from one state of that row.
#pragma once

#include <optional>
#include <string>

#include "tests/platform/support/screen_history.h"

namespace orthix::testing {

struct ShownWord {
  std::string letters;  // UTF-8
  int column = 0;       // PC column of the first letter
  int length = 0;       // letters, as the learner sees them
};

// The word, when the whole bar (PC columns 10-29) stands in the row: every
// cell a light grey block on blue or a black letter on light grey, the
// letters in one run. Nothing for a bar still being drawn or none at all.
std::optional<ShownWord> word_in_bar(const RowCells& row);

}  // namespace orthix::testing
