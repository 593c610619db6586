// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The one way the headless tests read a row of a page back as text, and the
// clock tick they measure tones and waits in.
#pragma once

#include <string>

#include "console/console.h"
#include "console/page.h"
#include "console/picture.h"

namespace orthix::testing {

// The character codes of one row of a page or a picture from column `from` to
// `to` (inclusive) as bytes.
inline std::string page_text(const Page& page, int row, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(page.at(row, c).code);
  return s;
}
inline std::string page_text(const Picture& picture, int row, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(picture.cell(row, c).code);
  return s;
}

// One clock tick of the PC timer in seconds.
inline constexpr double kTick = 1.0 / kTicksPerSecond;

}  // namespace orthix::testing
