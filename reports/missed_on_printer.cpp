#include "reports/missed_on_printer.h"
namespace orthix { void print_missed_words(Console&, ProgramState&) {} }
