// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pop-up message box: one or two centred lines, "(Press A Key)", and the
// key that closes it.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/pc_color.h"

namespace orthix {

// Where the box stands and its colours; every box of the program uses the
// default.
struct BoxLayout {
  int top_row = 11;
  int bottom_row = 14;
  int fg = pc::white;
  int bg = pc::red;
  int shadow = pc::dark_grey;
};

// Two short tones open the box when sound_on. Returns the key that closed it.
KeyPress show_message_box(Console& console, bool sound_on, std::string_view line1, std::string_view line2 = {},
                          const BoxLayout& layout = {});

}  // namespace orthix
