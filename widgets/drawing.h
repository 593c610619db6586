// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pieces several screens draw with: a line at a place, the full-block
// bars and the double rule.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437_codes.h"

namespace orthix {

// The text at row, column, ended by a line end.
inline void put_line_at(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.write_line(text);
}

// A bar of full blocks across `width` columns.
inline std::string block_bar(int width) { return std::string(static_cast<std::size_t>(width), cp437::kFullBlock); }

// The double horizontal rule across `width` columns.
inline std::string double_rule(int width) {
  return std::string(static_cast<std::size_t>(width), cp437::kDoubleHorizontal);
}

}  // namespace orthix
