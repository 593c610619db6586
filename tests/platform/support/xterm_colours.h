// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The xterm-256 colour numbers a terminal shows the PC colours in, as the
// terminal tests read them back from libvterm.
#pragma once

namespace orthix::testing::xterm {

inline constexpr int kBlack = 16, kBlue = 19, kCyan = 37, kRed = 124, kLightGrey = 248, kLightCyan = 87,
                     kLightRed = 203, kLightMagenta = 207, kYellow = 227, kWhite = 231;

}  // namespace orthix::testing::xterm
