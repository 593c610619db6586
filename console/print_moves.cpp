// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The print-zone and tab arithmetic (see print_moves.h).
#include "console/print_moves.h"

#include <algorithm>

namespace orthix {

namespace {
constexpr int kZone = 14;
}

PrintMove zone_move(int column, int width) {
  const int c = column - 1;
  const int b = kZone - (c % kZone);
  if (width - c >= b + kZone) return PrintMove{false, b};
  return PrintMove{c != 0, 0};
}

PrintMove tab_move(int n, int column, int width) {
  if (n < 0) n = 0;
  if (n > width) n %= width;
  const int t = std::max(n - 1, 0);
  const int c = column - 1;
  if (c > t) return PrintMove{true, t};
  return PrintMove{false, t - c};
}

}  // namespace orthix
