// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Seconds on the steady clock since the clock was made: the terminal host's
// clock, which its screen (blinking) and its input (the Esc delay) share.
#pragma once

#include <chrono>

namespace orthix {

class MonotonicClock {
 public:
  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count(); }

 private:
  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace orthix
