// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Keys as a terminal hands typed UTF-8 on: a character the code page has as
// its code, any other as a character of the run (text_units.h), as the
// terminal's key decoder does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/cp437_table.h"
#include "console/key_press.h"
#include "console/text_units.h"
#include "console/utf8.h"

namespace orthix::testing {

inline std::vector<KeyPress> typed_keys(std::string_view utf8) {
  std::vector<KeyPress> keys;
  while (!utf8.empty()) {
    const Utf8Sequence s = decode_utf8(utf8);
    if (const std::optional<std::uint8_t> c = cp437_exact_code(s.character)) keys.push_back(KeyPress::character(*c));
    else keys.push_back(KeyPress::beyond_character(beyond_unit(utf8.substr(0, s.length))));
    utf8.remove_prefix(s.length == 0 ? utf8.size() : s.length);
  }
  return keys;
}

}  // namespace orthix::testing
