#include "reports/results_screen.h"
namespace orthix { NextStep show_results(Console&, ProgramState&) { return NextStep::start_over; } }
