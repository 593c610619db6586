// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The sound menu: switches every tone of the program on or off. Switching on
// ends with a rising scale, played whatever the switch said before.
#include "app/sound_options.h"

#include <string_view>

#include "console/tone.h"
#include "widgets/menu_selector.h"
#include "widgets/message_box.h"

namespace orthix {
namespace {

constexpr std::string_view kEntries[] = {"Sound ON (default)", "Sound OFF"};
constexpr std::int16_t kSoundOn = 1;
constexpr std::int16_t kSoundOff = 2;

constexpr Tone kRisingScale[] = {{150, 3}, {250, 4}, {350, 5}, {450, 6}};

}  // namespace

void show_sound_options(Console& console, Settings& settings) {
  const std::int16_t choice = select_from_menu(console, kEntries);
  if (choice == kSoundOn) {
    // The box sounds its own tones only when the sound was already on.
    show_message_box(console, settings.sound_on(), "Sound now ON");
    for (const Tone& tone : kRisingScale) console.play_tone(tone.frequency, tone.ticks);
    settings.sound_off = 0;
  } else if (choice == kSoundOff) {
    settings.sound_off = 1;  // before the box, so the box stays silent
    show_message_box(console, settings.sound_on(), "Sound now OFF");
  }
  // Any other number a digit key can give changes nothing.
}

}  // namespace orthix
