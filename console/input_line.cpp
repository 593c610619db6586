// Placeholder until the line editor lands: reads keys up to Enter.
#include "console/console.h"
namespace orthix {
std::string Console::input_line(std::string_view prompt) {
  for (char c : prompt) screen_.put_char(static_cast<std::uint8_t>(c));
  std::string line;
  for (;;) {
    std::string k = wait_key();
    if (k == "\r") break;
    if (k[0] != 0) line += k;
  }
  screen_.end_line();
  return line;
}
}  // namespace orthix
