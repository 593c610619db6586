// The sound menu: switches every tone of the program on or off. Switching on
// ends with a rising scale, played whatever the switch said before.
#include "app/sound_options.h"

#include "widgets/menu_selector.h"
#include "widgets/message_box.h"

namespace orthix {
namespace {

constexpr std::int16_t kSoundOn = 1;
constexpr std::int16_t kSoundOff = 2;

struct Tone {
  int frequency;
  double ticks;
};
constexpr Tone kRisingScale[] = {{150, 3}, {250, 4}, {350, 5}, {450, 6}};

}  // namespace

void show_sound_options(Console& console, ProgramState& state) {
  select_from_menu(console, state, 2, 10, 15, 0, "Sound ON (default)", "Sound OFF", "", "", "", "");
  if (state.menu_choice == kSoundOn) {
    // The box sounds its own tones only when the sound was already on.
    show_message_box(console, state, "Sound now ON", "", 11, 14, 15, 4, 8);
    for (const Tone& tone : kRisingScale) console.play_tone(tone.frequency, tone.ticks);
    state.sound_off = 0;
  } else if (state.menu_choice == kSoundOff) {
    state.sound_off = 1;  // before the box, so the box stays silent
    show_message_box(console, state, "Sound now OFF", "", 11, 14, 15, 4, 8);
  }
  // Any other number a digit key can give changes nothing.
}

}  // namespace orthix
