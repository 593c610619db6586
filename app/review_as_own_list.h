// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The list `orthix --review` drills: the learner's words that are due, as an
// own word list asked in their order and then drawn by the rules of --words.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/unicode_rules.h"
#include "record/word_source.h"
#include "record/words_to_review.h"

namespace orthix {

inline constexpr const char* kReviewListName = "--review";

// None when there is nothing to review. A kept word that cannot be asked
// (the history was written by hand, or by another program) is left out, and
// why goes to `left_out` when it is given; the reason when no word is left.
// The words are asked in the order they are due.
std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(
    const std::vector<std::string>& due, const UnicodeSource& unicode, std::vector<std::string>* left_out = nullptr);

// The line a review with nothing due ends with: when the next words are due,
// or that none is waiting.
std::string nothing_to_review(const ReviewChoice& choice, std::int64_t today);

}  // namespace orthix
