#include "drill/drill_session.h"
namespace orthix { NextStep run_drill_session(Console&, ProgramState&, WordList&) { return NextStep::main_menu; } }
