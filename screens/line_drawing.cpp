// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// UTF-8 line-drawing characters to code-page-437 bytes for the fixed screens.
#include "screens/line_drawing.h"

#include <cstdint>
#include <optional>

#include "console/cp437_table.h"
#include "console/utf8.h"

namespace orthix {

std::string to_code_page(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Sequence s = decode_utf8(utf8.substr(i));
    if (s.status != Utf8Sequence::Status::complete) {
      // A broken sequence shows as one '?' for its first byte.
      out += '?';
      ++i;
      continue;
    }
    if (s.character < 0x80) {
      out += static_cast<char>(s.character);
    } else {
      const std::optional<std::uint8_t> code = cp437_code_for(s.character);
      out += code ? static_cast<char>(*code) : '?';
    }
    i += s.length;
  }
  return out;
}

}  // namespace orthix
