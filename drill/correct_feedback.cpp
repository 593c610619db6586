// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a right answer: eight colour passes of "Very good!", each
// with five falling tones (or counted pauses with the sound off), then the
// legend and its key.
#include "drill/correct_feedback.h"

#include <array>
#include <cstdint>

#include "console/pc_color.h"
#include "drill/feedback_frame.h"

namespace orthix {

namespace {

// 1503 / t for t = 1 to 5, rounded half to even (751.5 gives 752).
constexpr std::array<int, 5> kFallingTones = {1503, 752, 501, 376, 301};
constexpr double kToneTicks = 1;
constexpr std::int64_t kSilentToneSteps = 20000;
constexpr int kColourPasses = 8;

}  // namespace

KeyPress show_correct_feedback(Console& console, const Settings& settings) {
  draw_feedback_frame(console);
  // Backgrounds 1 to 8; the display shows 8 as black.
  for (int background = 1; background <= kColourPasses; ++background) {
    console.set_color(pc::white, background);
    console.locate(12, 12);
    console.write_line("    Very good!    ");
    for (const int frequency : kFallingTones) {
      if (settings.sound_on()) {
        console.play_tone(frequency, kToneTicks);
      } else {
        console.count_steps(kSilentToneSteps);
      }
    }
  }
  return wait_at_feedback_legend(console);
}

}  // namespace orthix
