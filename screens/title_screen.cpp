#include "screens/title_screen.h"
namespace orthix { void show_title_screen(Console&) {} }
