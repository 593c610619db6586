// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The one narrow interface through which the console reaches the world:
// the picture, key presses, the clocks, the speaker, the voice and the
// printer.
// A real terminal host and a headless host on virtual time implement it.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "console/key_press.h"
#include "console/picture.h"
#include "console/printer.h"
#include "console/speaker.h"
#include "console/voice.h"

namespace orthix {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

class Host {
 public:
  virtual ~Host() = default;

  // Show the picture. Called before every wait, so what was drawn is on view
  // while the program waits.
  virtual void present(const Picture& picture) = 0;
  // The next key press, waiting until the monotonic clock reaches deadline
  // (kForever: no limit). A deadline already past only looks for a key that
  // is waiting. May throw ProgramExit (terminal closed, signal).
  virtual std::optional<KeyPress> read_key(double deadline) = 0;
  // Seconds on a monotonic clock.
  virtual double now() = 0;
  // The next moment after now that what the host shows changes by itself
  // (the blink's next phase), when it wakes anyway: an unanswered poll of
  // the keyboard rests until then. The terminal's blink: every
  // kBlinkHalfPeriod.
  virtual double next_own_change(double now) { return (std::floor(now / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod; }
  virtual TimeOfDay time_of_day() = 0;

  // The speaker that sounds the tones the console times.
  virtual Speaker& speaker() = 0;
  // The voice that says the drill's words (none unless the run asks for it).
  virtual Voice& voice() = 0;
  // The printer that takes each finished printout.
  virtual Printer& printer() = 0;
  // The terminal's bell (the full keyboard buffer, the line editor's refusals).
  virtual void ring_bell() = 0;
};

}  // namespace orthix
