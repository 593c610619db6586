// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the 720 x 400 picture goes in a window of any size: the largest
// rectangle of a PC monitor's 4:3 shape that fits, centred, black around it,
// and the picture scaled into it pixel by pixel (each window pixel takes the
// nearest picture pixel, so every one is one of the 16 colours). Pure.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/window/pixel_rows.h"

namespace orthix {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The 4:3 rectangle for a window of this many pixels; a width that is a
// whole multiple of 720 is taken when it costs less than an eighth of the
// width, so each picture column is equally wide.
PixelRect letterbox(int window_width, int window_height);

// The picture (width x height colour numbers) scaled to width x height of
// the rectangle: pixel (x, y) is the picture's pixel under its centre.
std::vector<std::uint8_t> scale_nearest(const std::vector<std::uint8_t>& picture, int picture_width, int picture_height,
                                        int width, int height);

// The rows of the scaled picture (height rows) that show any of the
// picture's rows given (of picture_height).
PixelRows scaled_rows(PixelRows picture_rows, int picture_height, int height);
// Those rows only, scaled into out (width x height, as scale_nearest makes
// it), and of them only the columns across (all by default); the others are
// left as they are.
void scale_nearest_rows(const std::vector<std::uint8_t>& picture, int picture_width, int picture_height, int width,
                        int height, PixelRows rows, std::vector<std::uint8_t>& out,
                        PixelRows across = PixelRows{0, std::numeric_limits<int>::max()});

}  // namespace orthix
