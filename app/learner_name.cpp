// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The learner's name rule (see learner_name.h). Letters are the Unicode
// Alphabetic characters, whatever the locale: the C library's C.UTF-8
// classification.
#include "app/learner_name.h"

#include <clocale>
#include <cwctype>

#include "console/utf8.h"

namespace orthix {
namespace {

bool allowed(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
           c == '_' || c == '-';
  }
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return kUnicode != nullptr && iswalpha_l(static_cast<wint_t>(c), kUnicode) != 0;
}

}  // namespace

std::optional<std::string> learner_name_problem(std::string_view name) {
  constexpr const char* kRule = "a learner's name is 1 to 40 letters, digits, blanks, '.', '_' or '-'";
  if (name.empty()) return std::string("--learner needs a name (") + kRule + ")";
  std::size_t characters = 0;
  for (std::string_view rest = name; !rest.empty(); ++characters) {
    const Utf8Sequence next = decode_utf8(rest);
    if (next.status != Utf8Sequence::Status::complete) return std::string("--learner: the name is not UTF-8 text");
    if (!allowed(next.character)) return std::string("--learner: ") + kRule;
    rest.remove_prefix(next.length);
  }
  if (characters > kLongestLearnerName) return std::string("--learner: ") + kRule + " (this one is longer)";
  if (name.front() == ' ' || name.back() == ' ')
    return std::string("--learner: a name cannot begin or end with a blank");
  return std::nullopt;
}

}  // namespace orthix
