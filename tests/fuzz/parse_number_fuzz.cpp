// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// parse_number and round_half_even on arbitrary typed text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = orthix::parse_number(text);
  if (std::isnan(value)) std::abort();
  const int rounded = orthix::round_half_even(value);
  if (rounded < -32768 || rounded > 32767) std::abort();
  // A rounded value is never further than a half from a value in range.
  if (std::fabs(value) < 32767.0 && std::fabs(value - rounded) > 0.5) std::abort();
  return 0;
}
