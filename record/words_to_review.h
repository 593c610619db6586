// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The words that still go wrong: missed at some time and not spelled right
// twice in a row since the last miss, whatever list they came from.
#pragma once

#include <string>
#include <vector>

#include "record/history_rows.h"

namespace orthix {

inline constexpr int kRightInARowToLearn = 2;

// In the order of their last miss, oldest first; `answers` oldest first.
std::vector<std::string> words_to_review(const std::vector<AnswerRow>& answers);

}  // namespace orthix
