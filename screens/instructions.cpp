#include "screens/instructions.h"
namespace orthix { void show_instructions(Console&) {} }
