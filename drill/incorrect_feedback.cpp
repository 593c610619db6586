#include "drill/incorrect_feedback.h"
namespace orthix { void show_incorrect_feedback(Console&, ProgramState&) {} }
