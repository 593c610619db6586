// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the one item of an entered line: leading blanks skipped, a
// double-quoted item up to the next quote, otherwise up to the first comma
// with trailing blanks dropped; only blanks may follow the item.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orthix {

// The item, or nullopt when anything but blanks follows it (a comma, or
// characters after the closing quote): the user must type the line again.
std::optional<std::string> read_single_item(std::string_view line);

}  // namespace orthix
