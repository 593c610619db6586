#include "reports/missed_on_screen.h"
namespace orthix { void list_missed_on_screen(Console&, const ProgramState&) {} }
