// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Linear interpolation between neighbouring samples (see resample.h).
#include "platform/sound/resample.h"

#include <cmath>
#include <cstddef>

namespace orthix {

std::vector<std::int16_t> resample(const std::vector<std::int16_t>& samples, unsigned from_rate, unsigned to_rate) {
  if (from_rate == 0 || to_rate == 0 || samples.empty()) return {};
  if (from_rate == to_rate) return samples;
  const auto count = static_cast<std::size_t>(std::llround(
      static_cast<double>(samples.size()) * static_cast<double>(to_rate) / static_cast<double>(from_rate)));
  std::vector<std::int16_t> out(count);
  const double step = static_cast<double>(from_rate) / static_cast<double>(to_rate);
  const std::size_t last = samples.size() - 1;
  for (std::size_t k = 0; k < count; ++k) {
    const double at = static_cast<double>(k) * step;
    const auto i = static_cast<std::size_t>(at);
    if (i >= last) {
      out[k] = samples[last];
      continue;
    }
    const double fraction = at - static_cast<double>(i);
    const double value = static_cast<double>(samples[i]) * (1 - fraction) +
                         static_cast<double>(samples[i + 1]) * fraction;
    out[k] = static_cast<std::int16_t>(std::lround(value));
  }
  return out;
}

}  // namespace orthix
