// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Choosing the word of each pass: a random slot of the built-in table, or the
// next word of the own list's shuffled round.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "record/word_source.h"

namespace orthix {

// 1 to 350: the last 50 words of the built-in list are loaded but never drawn.
std::int16_t draw_word_index(Console& console);

// The next word of the round; when the round is over (or has not begun) a new
// one is shuffled first with the console's generator: for i from the last
// place down to 1, place i swaps with place int(random_unit() * (i + 1)).
std::string draw_own_word(Console& console, OwnWordList& list);

}  // namespace orthix
