// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The KVTML reader on any bytes, through the real expat: it never crashes
// or expands an entity, what it gives keeps its promises (a sentence for
// each word, one line without a control character; each word an entry the
// drill can ask; the entries and those left out add up), and a refusal is
// one line. A first byte of 'L' makes the next two the language asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/list_reading.h"
#include "app/word_file.h"
#include "console/text_units.h"
#include "platform/lists/kvtml_reader.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/word_list_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> language;
  if (bytes.size() >= 3 && bytes.front() == 'L') {
    language = std::string(bytes.substr(1, 2));
    bytes.remove_prefix(3);
  }
  const auto direct = orthix::read_kvtml(bytes, language);
  if (const auto* list = std::get_if<orthix::ListEntries>(&direct)) {
    for (const orthix::ListEntry& e : list->entries) {
      for (const char c : e.sentence) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
      }
      if (!e.sentence.empty() && (e.sentence.front() == ' ' || e.sentence.back() == ' ')) std::abort();
    }
  } else if (std::get<orthix::WordListProblem>(direct).message.empty()) {
    std::abort();
  }
  const auto read = orthix::read_list(bytes, orthix::utf8proc_unicode(), orthix::read_kvtml, language);
  if (const auto* r = std::get_if<orthix::ListReading>(&read)) {
    if (r->words.size() != r->sentences.size()) std::abort();
    if (r->words.size() + r->left_out_count() != r->entries) std::abort();
    for (const std::string& w : r->words) {
      // A letter beyond the code page is one character of the run's own.
      const std::u16string units = orthix::text_units(w);
      if (units.empty() || units.size() > orthix::kLongestEntry || units.front() == u' ' || units.back() == u' ')
        std::abort();
    }
    if (orthix::left_out_line(*r, "a.kvtml").find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const std::string refusal = orthix::word_file_refusal("a.kvtml", std::get<orthix::WordListProblem>(read));
  // A plain file's refusal may tell several problems, a line each; no line
  // holds anything a terminal acts on.
  for (const char c : refusal) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) std::abort();
  }
  return 0;
}
