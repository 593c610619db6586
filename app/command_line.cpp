// Reading the command line (see command_line.h).
#include "app/command_line.h"

namespace orthix {
namespace {

constexpr std::string_view kWordsOption = "--words";

std::optional<CommandLine::Action> answer_named(std::string_view argument) {
  if (argument == "--help") return CommandLine::Action::help;
  if (argument == "--version") return CommandLine::Action::version;
  if (argument == "--print-words") return CommandLine::Action::print_words;
  return std::nullopt;
}

}  // namespace

std::variant<CommandLine, std::string> parse_command_line(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (const auto action = answer_named(argument)) {
      if (line.action != CommandLine::Action::run) return "--help, --version and --print-words go alone";
      line.action = *action;
      continue;
    }
    std::optional<std::string_view> file;
    if (argument == kWordsOption) {
      if (i + 1 == arguments.size()) return "--words needs a file name";
      file = arguments[++i];
    } else if (argument.starts_with("--words=")) {
      file = argument.substr(kWordsOption.size() + 1);
    }
    if (!file) return "unknown argument '" + std::string(argument) + "' (try 'orthix --help')";
    if (line.words_file) return "--words is given twice";
    if (file->empty()) return "--words needs a file name";
    line.words_file = std::string(*file);
  }
  if (line.action != CommandLine::Action::run && line.words_file) return "--help, --version and --print-words go alone";
  return line;
}

}  // namespace orthix
