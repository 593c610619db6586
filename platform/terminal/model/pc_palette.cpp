// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The PC text colours and their nearest terminal colours.
#include "platform/terminal/model/pc_palette.h"

#include <array>
#include <limits>

namespace orthix {
namespace {

// clang-format off
constexpr std::array<Rgb, 16> kPc = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// The PC orders its colours blue-green-red, ANSI red-green-blue: the same
// eight hues, numbered differently; the light PC colours are the bright ones.
constexpr std::array<int, 16> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int distance(Rgb a, Rgb b) {
  const int r = a.red - b.red;
  const int g = a.green - b.green;
  const int bl = a.blue - b.blue;
  return r * r + g * g + bl * bl;
}

}  // namespace

Rgb pc_rgb(int pc_colour) { return kPc[static_cast<std::size_t>(pc_colour & 15)]; }

Rgb xterm256_rgb(int index) {
  if (index >= 232) {
    const int level = 8 + 10 * (index - 232);
    return {level, level, level};
  }
  const int i = index - 16;
  return {kCubeLevels[static_cast<std::size_t>(i / 36)], kCubeLevels[static_cast<std::size_t>(i / 6 % 6)],
          kCubeLevels[static_cast<std::size_t>(i % 6)]};
}

int xterm256_index(int pc_colour) {
  const Rgb want = pc_rgb(pc_colour);
  int best = 16;
  int best_distance = std::numeric_limits<int>::max();
  for (int index = 16; index < 256; ++index) {
    const int d = distance(want, xterm256_rgb(index));
    if (d < best_distance) {
      best = index;
      best_distance = d;
    }
  }
  return best;
}

int ansi16_index(int pc_colour) { return kAnsi[static_cast<std::size_t>(pc_colour & 15)]; }

}  // namespace orthix
