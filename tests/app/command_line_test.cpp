// The command line: what each form asks for, and the one line that refuses
// the rest.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace orthix {
namespace {

using Action = CommandLine::Action;

std::variant<CommandLine, std::string> parse(std::vector<std::string_view> arguments) {
  return parse_command_line(arguments);
}

TEST(CommandLine, ReadsEachForm) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  };
  const Case cases[] = {
      {{}, {Action::run, std::nullopt}},
      {{"--help"}, {Action::help, std::nullopt}},
      {{"--version"}, {Action::version, std::nullopt}},
      {{"--print-words"}, {Action::print_words, std::nullopt}},
      {{"--words", "week3.txt"}, {Action::run, "week3.txt"}},
      {{"--words=week 3.txt"}, {Action::run, "week 3.txt"}},
      {{"--words", "--help"}, {Action::run, "--help"}},  // a file may have any name
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
    EXPECT_EQ(std::get<CommandLine>(line), c.expected);
  }
}

TEST(CommandLine, RefusesTheRestInOneLine) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown argument '--bogus' (try 'orthix --help')"},
      {{"--help", "extra"}, "unknown argument 'extra' (try 'orthix --help')"},
      {{"--words"}, "--words needs a file name"},
      {{"--words="}, "--words needs a file name"},
      {{"--words", "a", "--words", "b"}, "--words is given twice"},
      {{"--help", "--version"}, "--help, --version and --print-words go alone"},
      {{"--words", "a", "--print-words"}, "--help, --version and --print-words go alone"},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.message;
    EXPECT_EQ(std::get<std::string>(line), c.message);
  }
}

}  // namespace
}  // namespace orthix
