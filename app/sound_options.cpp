#include "app/sound_options.h"
namespace orthix { void show_sound_options(Console&, ProgramState&) {} }
