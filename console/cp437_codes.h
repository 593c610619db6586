// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Named code-page-437 codes that several screens draw with. Texts hold these
// as bytes; only the terminal host turns them into glyphs.
#pragma once

namespace orthix::cp437 {

inline constexpr char kFullBlock = '\xDB';         // 219 █
inline constexpr char kDarkShade = '\xB2';         // 178 ▓
inline constexpr char kSingleHorizontal = '\xC4';  // 196 ─
inline constexpr char kDoubleHorizontal = '\xCD';  // 205 ═
inline constexpr char kSmallSquare = '\xFE';       // 254 ■

}  // namespace orthix::cp437
