// Whether the terminal type named by TERM can show the PC picture: it must be
// known to terminfo and able to place the cursor.
#pragma once

#include <optional>
#include <string>

namespace orthix {

// Empty when the terminal on standard output can be drawn on; otherwise the
// one-line reason, naming the type.
std::optional<std::string> terminal_type_problem();

}  // namespace orthix
