// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// An own list's words against the terminal's locale (see words_in_locale.h).
#include "run/words_in_locale.h"

#include "console/cp437_text.h"
#include "console/shown_text.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/terminal/locale_charset.h"

namespace orthix {
namespace {

// The first scalar of the text the locale's set lacks, if any.
std::optional<char32_t> first_lacking(std::string_view utf8) {
  while (!utf8.empty()) {
    const Utf8Sequence s = decode_utf8(utf8);
    if (s.status != Utf8Sequence::Status::complete) return std::nullopt;
    if (!locale_writes(s.character)) return s.character;
    utf8.remove_prefix(s.length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> words_the_locale_lacks(const OwnWordList& list) {
  // The code page's own letters are drawn as today, with stand-ins where the
  // set lacks them; only the letters beyond it need the set.
  if (!choose_terminal_locale()) return std::nullopt;
  for (const std::string& word : list.words) {
    if (!has_beyond(word)) continue;
    for (const char16_t unit : text_units(word)) {
      if (!is_beyond(unit)) continue;
      if (const std::optional<char32_t> lacking = first_lacking(beyond_text(unit))) {
        return shown_text(list.name) + ": \"" + shown_text(cp437_to_utf8(word)) + "\" has \"" +
               shown_text(encode_utf8(*lacking)) + "\", which the terminal's character set " +
               shown_text(locale_charset_name()) + " lacks (a UTF-8 locale shows every letter)";
      }
    }
  }
  return std::nullopt;
}

}  // namespace orthix
