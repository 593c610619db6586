// Reads the terminal's description and lets it go again, so a type that
// cannot be used is refused before the terminal is touched.
#include "platform/terminal_type.h"

#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace orthix {

std::optional<std::string> terminal_type_problem() {
  const char* term = std::getenv("TERM");
  const std::string type = term != nullptr && *term != '\0' ? std::string("'") + term + "'" : "(none)";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {  // 0: OK
    return "unknown terminal type " + type + "; set TERM to your terminal";
  }
  const char* move = tigetstr(const_cast<char*>("cup"));
  const bool can_place_cursor = move != nullptr && move != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!can_place_cursor) return "cannot draw on terminal type " + type + "; set TERM to your terminal";
  return std::nullopt;
}

}  // namespace orthix
