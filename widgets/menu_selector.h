// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pop-up numbered menu: arrows or a digit move the highlight, Enter
// confirms; the confirmed number comes back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/pc_color.h"

namespace orthix {

// Where the menu stands and the colours of its entries; every menu of the
// program uses the default.
struct MenuLayout {
  int top_row = 10;
  int item_fg = pc::white;
  int item_bg = pc::black;
};

// One entry an item, at most 15 (fewer than one still draws one empty entry).
// Returns the highlighted number when Enter is pressed: 1 to the number of
// entries, or any digit 1-9 pressed just before.
std::int16_t select_from_menu(Console& console, std::span<const std::string_view> items, const MenuLayout& layout = {});

}  // namespace orthix
