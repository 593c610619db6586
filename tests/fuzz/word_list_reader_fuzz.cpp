// The word file reader on any bytes: it never crashes, and what it accepts
// keeps its promises (1 to 13 code-page-437 characters of the allowed kinds,
// no blank at either end, never two in a row, at most 10,000 entries).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "record/word_list_reader.h"

namespace {

bool allowed(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-' || c == ' ' ||
         (c >= 128 && c <= 154) || (c >= 160 && c <= 165) || c == 225;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = orthix::read_word_list(bytes);
  if (const auto* words = std::get_if<std::vector<std::string>>(&read)) {
    if (words->empty() || words->size() > orthix::kMostEntries) std::abort();
    for (const std::string& w : *words) {
      if (w.empty() || w.size() > orthix::kLongestEntry || w.front() == ' ' || w.back() == ' ') std::abort();
      if (w.find("  ") != std::string::npos) std::abort();
      for (const char c : w)
        if (!allowed(static_cast<unsigned char>(c))) std::abort();
    }
  } else if (std::get<orthix::WordListProblem>(read).message.empty()) {
    std::abort();
  }
  return 0;
}
