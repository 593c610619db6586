#include "app/speed_options.h"
namespace orthix { void show_speed_options(Console&, ProgramState&) {} }
