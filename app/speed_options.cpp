// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speed prompt, written over the main menu screen: how long each word of
// a drill stays visible, from 1 (shortest) to 100 (longest).
#include "app/speed_options.h"

#include <string>

#include "console/pc_color.h"
#include "widgets/message_box.h"

namespace orthix {
namespace {

// An empty entry means the default; otherwise the number at the start of the
// entry, rounded half to even (a text that is not a number reads as 0).
std::int16_t read_speed(const std::string& entry) {
  if (entry.empty()) return kDefaultSpeed;
  return round_half_even(parse_number(entry));
}

// The refusal stands one row higher than the other boxes, over the prompt.
constexpr BoxLayout kSpeedBox{.top_row = 10, .bottom_row = 12};

}  // namespace

void show_speed_options(Console& console, Settings& settings) {
  console.set_color(pc::light_grey, pc::blue);
  console.locate(17, 5);
  console.write_text("Current speed setting is: ");
  console.write_number(settings.speed);
  console.end_line();

  console.set_color(pc::yellow, pc::blue);
  console.locate(18, 5);
  const std::string entry = console.input_line("Enter a speed from 1 to 100 (1=fastest/100=slowest): ");
  const std::int16_t speed = read_speed(entry);

  // A refused entry keeps the earlier speed: the drill's pause only makes
  // sense for 1 to 100.
  if (speed >= kFastestSpeed && speed <= kSlowestSpeed) {
    settings.speed = speed;
  } else {
    show_message_box(console, settings.sound_on(), "Number from 1 to 100 only...", "", kSpeedBox);
  }
}

}  // namespace orthix
