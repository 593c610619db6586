#include "app/run_program.h"
// Placeholder until the main loop lands.
namespace orthix {
int run_program(Console&, ProgramState&) { return 0; }
void reset_program_state(Console& console, ProgramState& state) {
  state = ProgramState{};
  console.silence();
}
}  // namespace orthix
