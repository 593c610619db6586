// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What each byte from 0x80 up stands for in a one-byte character set
// (Latin-1 and the like): the character, or 0 for a byte that is a control
// or no character.
#pragma once

#include <array>

namespace orthix {

using UpperHalf = std::array<char32_t, 128>;

}  // namespace orthix
