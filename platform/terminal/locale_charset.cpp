// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The locale's character set, asked of the C library.
#include "platform/terminal/locale_charset.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace orthix {

// Sets the process-wide locale from the environment, then answers questions about its character
// set through the C library. The other functions read whatever LC_CTYPE is current, so their
// answers hold for the terminal only once this choice is made.
bool choose_terminal_locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return false;
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  const bool plain = ctype == nullptr || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0;
  if (!plain) return true;
  // Only LC_CTYPE is replaced, so the user's other categories stay; a name the system lacks leaves
  // the locale unchanged and the next is tried.
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) return false;
  }
  return false;
}

std::string locale_charset_name() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr ? codeset : "";
}

bool locale_writes(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1);
}

std::optional<UpperHalf> single_byte_upper_half() {
  if (MB_CUR_MAX != 1) return std::nullopt;
  UpperHalf table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const char byte = static_cast<char>(0x80 + i);
    std::mbstate_t state{};
    wchar_t wide = 0;
    // A failed or incomplete conversion returns a huge size_t, not 1, so its entry stays 0. In
    // ISO-8859-1, i = 0x69 is byte 0xE9, stored as U+00E9.
    if (std::mbrtowc(&wide, &byte, 1, &state) != 1 || std::iswcntrl(static_cast<wint_t>(wide)) != 0) continue;
    table[i] = static_cast<char32_t>(wide);
  }
  return table;
}

}  // namespace orthix
