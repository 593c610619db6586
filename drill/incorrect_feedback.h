// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a wrong answer: the right word seven times and the bee;
// returns the key that closes it.
#pragma once

#include <string_view>

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

KeyPress show_incorrect_feedback(Console& console, const Settings& settings, std::string_view correct_word);

}  // namespace orthix
