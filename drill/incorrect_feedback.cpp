// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a wrong answer: the right word seven times over falling
// tones, the low buzz, the bee and the legend with its key.
#include "drill/incorrect_feedback.h"

#include <array>
#include <cstdint>

#include "console/pc_color.h"
#include "drill/feedback_frame.h"

namespace orthix {

namespace {

constexpr int kFirstWordRow = 10;
// 1245 / r for rows 10 to 16, rounded half to even (124.5 gives 124).
constexpr std::array<int, 7> kRowTones = {124, 113, 104, 96, 89, 83, 78};
constexpr double kRowToneTicks = 2;
// 1445 / 17, the same on every pass.
constexpr int kBuzzFrequency = 85;
constexpr double kBuzzTicks = 4;
constexpr int kBuzzPasses = 7;
constexpr std::int64_t kSilentToneSteps = 25000;
constexpr std::int64_t kRowSteps = 500;

void tone_or_pause(Console& console, const Settings& settings, int frequency, double ticks) {
  if (settings.sound_on()) {
    console.play_tone(frequency, ticks);
  } else {
    console.count_steps(kSilentToneSteps);
  }
}

}  // namespace

KeyPress show_incorrect_feedback(Console& console, const Settings& settings, std::string_view correct_word) {
  draw_feedback_frame(console);
  console.set_color(pc::white, std::nullopt);
  console.locate(5, 5);
  console.write_line("Incorrect! Should be...");

  int row = kFirstWordRow;
  for (const int frequency : kRowTones) {
    tone_or_pause(console, settings, frequency, kRowToneTicks);
    console.count_steps(kRowSteps);
    // Each row is drawn after its tone has started.
    console.set_color(pc::yellow, pc::blue);
    console.locate(row, 12);
    console.write_text("   ");
    console.write_line(correct_word);
    ++row;
  }
  for (int pass = 1; pass <= kBuzzPasses; ++pass) tone_or_pause(console, settings, kBuzzFrequency, kBuzzTicks);

  // The bee: ╓☺╖ and its red sting │ under the face.
  console.locate(19, 10);
  console.write_text("\xD6\x01\xB7");
  console.write_line(" The B got you!");
  console.set_color(pc::red, pc::blue);
  console.locate(20, 11);
  console.write_line("\xB3");

  return wait_at_feedback_legend(console);
}

}  // namespace orthix
