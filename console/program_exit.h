// Thrown to end the program at once (Ctrl-C at a line entry, a signal, the
// terminal gone); main catches it after every layer has unwound.
#pragma once

namespace orthix {

struct ProgramExit {
  int status = 0;
};

}  // namespace orthix
