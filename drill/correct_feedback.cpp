#include "drill/correct_feedback.h"
namespace orthix { void show_correct_feedback(Console&, ProgramState&) {} }
