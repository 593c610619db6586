// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A run of whole pixel rows, first to last inclusive: what part of a frame or
// of the window a change touches.
#pragma once

namespace orthix {

struct PixelRows {
  int first = 0;
  int last = -1;  // before first: no row
  constexpr bool empty() const { return last < first; }
  constexpr int count() const { return empty() ? 0 : last - first + 1; }
  friend constexpr bool operator==(const PixelRows&, const PixelRows&) = default;
};

}  // namespace orthix
