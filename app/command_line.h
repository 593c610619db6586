// What the command line asks for: the drill (with the built-in list or an own
// word file), or one of the answers that end at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orthix {

struct CommandLine {
  enum class Action { run, help, version, print_words };
  Action action = Action::run;
  std::optional<std::string> words_file;  // --words FILE
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The arguments after the program's name. A refusal comes back as the one
// line to show after "orthix: ".
std::variant<CommandLine, std::string> parse_command_line(std::span<const std::string_view> arguments);

}  // namespace orthix
