// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The words a review asks on a given day: those of the schedule that are due,
// most overdue first, then the lowest box, whatever list they came from; and,
// when none is due, when the next ones are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/word_standing.h"

namespace orthix {

struct ReviewChoice {
  std::vector<std::string> due;      // the words to ask, in order
  std::optional<std::int64_t> next;  // with nothing due: the day the next words are due
  std::int64_t due_next = 0;         // how many are due that day
  std::int64_t learnt = 0;           // how many have left the schedule learnt
};

ReviewChoice words_to_review(const std::vector<WordStanding>& standings, std::int64_t today);

}  // namespace orthix
