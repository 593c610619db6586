// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The one item of an entered line (see input_item.h).
#include "console/input_item.h"

namespace orthix {

std::optional<std::string> read_single_item(std::string_view line) {
  constexpr char kBlank = ' ';
  std::size_t start = line.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return std::string{};

  std::string_view item;
  std::size_t rest;
  if (line[start] == '"') {
    // A quoted item keeps its commas and blanks; an unclosed quote runs to
    // the end of the line.
    const std::size_t close = line.find('"', start + 1);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    item = line.substr(start + 1, end - start - 1);
    rest = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    const std::size_t comma = line.find(',', start);
    rest = comma == std::string_view::npos ? line.size() : comma;
    item = line.substr(start, rest - start);
    item = item.substr(0, item.find_last_not_of(kBlank) + 1);
  }

  if (line.find_first_not_of(kBlank, rest) != std::string_view::npos) return std::nullopt;
  return std::string{item};
}

}  // namespace orthix
