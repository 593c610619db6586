// The list `orthix --review` drills: the words that still go wrong, as an own
// word list drawn by the rules of --words.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "record/history_rows.h"
#include "record/word_source.h"

namespace orthix {

inline constexpr const char* kReviewListName = "--review";

// None when there is nothing to review; the reason when a kept word cannot
// be asked.
std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(const HistoryRows& history);

// The one line, with its line end, that says why there is nothing to review:
// no answer kept yet, no word ever missed, or every missed word mended since.
std::string nothing_to_review(const HistoryRows& history);

}  // namespace orthix
