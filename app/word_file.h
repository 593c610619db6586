// Reading the user's word file from disk into an own word list, or the one
// line that says why it cannot be used.
#pragma once

#include <string>
#include <variant>

#include "record/word_source.h"

namespace orthix {

// The refusal names the file and, for a bad entry, its line:
// "week3.txt:12: "naïve," contains a comma".
std::variant<OwnWordList, std::string> load_word_file(const std::string& path);

}  // namespace orthix
