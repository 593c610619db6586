// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The list `orthix --review` drills: the words that still go wrong, as an own
// word list drawn by the rules of --words.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "record/history_rows.h"
#include "record/word_source.h"

namespace orthix {

inline constexpr const char* kReviewListName = "--review";

// None when there is nothing to review. A kept word that cannot be asked
// (the history was written by hand, or by another program) is left out, and
// why goes to `left_out` when it is given; the reason when no word is left.
std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(const HistoryRows& history,
                                                                         std::vector<std::string>* left_out = nullptr);

// The one line, with its line end, that says why there is nothing to review:
// no answer kept yet, no word ever missed, or every missed word mended since.
std::string nothing_to_review(const HistoryRows& history);

}  // namespace orthix
