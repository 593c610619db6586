// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The scaling works in whole numbers: (2x + 1) * source / (2 * target) is
// the source pixel under a target pixel's centre, with no rounding drift
// across a row.
#include "platform/window/letterbox.h"

#include <algorithm>
#include <cstddef>

namespace orthix {
namespace {

constexpr int kPictureWidth = 720;

}  // namespace

PixelRect letterbox(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  // Widest first: as wide as the window, unless that is too tall for it.
  long long width = window_width;
  if (width * 3 > static_cast<long long>(window_height) * 4) width = static_cast<long long>(window_height) * 4 / 3;
  const long long whole = width / kPictureWidth * kPictureWidth;
  if (whole > 0 && (width - whole) * 8 < width) width = whole;
  const long long height = std::min<long long>(window_height, (width * 3 + 2) / 4);
  return PixelRect{static_cast<int>((window_width - width) / 2), static_cast<int>((window_height - height) / 2),
                   static_cast<int>(width), static_cast<int>(height)};
}

namespace {

int source_row(int y, int picture_height, int height) {
  return static_cast<int>((2LL * y + 1) * picture_height / (2LL * height));
}

}  // namespace

std::vector<std::uint8_t> scale_nearest(const std::vector<std::uint8_t>& picture, int picture_width, int picture_height,
                                        int width, int height) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(width, 0)) *
                                static_cast<std::size_t>(std::max(height, 0)));
  scale_nearest_rows(picture, picture_width, picture_height, width, height, PixelRows{0, height - 1}, out);
  return out;
}

PixelRows scaled_rows(PixelRows picture_rows, int picture_height, int height) {
  PixelRows rows;
  if (picture_rows.empty() || picture_height <= 0) return rows;
  // The source row only grows with y: the first and the last that fall inside.
  for (int y = 0; y < height; ++y) {
    const int s = source_row(y, picture_height, height);
    if (s < picture_rows.first) continue;
    if (s > picture_rows.last) break;
    if (rows.empty()) rows.first = y;
    rows.last = y;
  }
  return rows;
}

void scale_nearest_rows(const std::vector<std::uint8_t>& picture, int picture_width, int picture_height, int width,
                        int height, PixelRows rows, std::vector<std::uint8_t>& out, PixelRows across) {
  if (width <= 0 || height <= 0 || picture_width <= 0 || picture_height <= 0) return;
  if (picture.size() < static_cast<std::size_t>(picture_width) * static_cast<std::size_t>(picture_height)) return;
  if (out.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  const int left = std::max(across.first, 0);
  const int right = std::min(across.last, width - 1);
  if (right < left) return;
  std::vector<int> source_x(static_cast<std::size_t>(right - left + 1));
  for (int x = left; x <= right; ++x)
    source_x[static_cast<std::size_t>(x - left)] = static_cast<int>((2LL * x + 1) * picture_width / (2LL * width));
  const int first = std::max(rows.first, 0);
  const int last = std::min(rows.last, height - 1);
  for (int y = first; y <= last; ++y) {
    const std::uint8_t* row = picture.data() + static_cast<std::size_t>(source_row(y, picture_height, height)) *
                                                   static_cast<std::size_t>(picture_width);
    std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(left);
    for (const int x : source_x) *to++ = row[x];
  }
}

}  // namespace orthix
