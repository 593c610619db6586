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
      {{}, {Action::run, std::nullopt, false, false, true}},
      {{"--help"}, {Action::help, std::nullopt, false, false, true}},
      {{"--version"}, {Action::version, std::nullopt, false, false, true}},
      {{"--print-words"}, {Action::print_words, std::nullopt, false, false, true}},
      {{"--words", "week3.txt"}, {Action::run, "week3.txt", false, false, true}},
      {{"--words=week 3.txt"}, {Action::run, "week 3.txt", false, false, true}},
      {{"--words", "--help"}, {Action::run, "--help", false, false, true}},  // a file may have any name
      {{"--history"}, {Action::history, std::nullopt, false, false, true}},
      {{"--history", "--csv"}, {Action::history, std::nullopt, true, false, true}},
      {{"--csv", "--history"}, {Action::history, std::nullopt, true, false, true}},
      {{"--review"}, {Action::run, std::nullopt, false, true, true}},
      {{"--no-history"}, {Action::run, std::nullopt, false, false, false}},
      {{"--no-history", "--words", "a"}, {Action::run, "a", false, false, false}},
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
      {{"--no-history", "--version"}, "--help, --version and --print-words go alone"},
      {{"--history", "--help"}, "--help, --version and --print-words go alone"},
      {{"--csv"}, "--csv goes with --history"},
      {{"--review", "--csv"}, "--csv goes with --history"},
      {{"--history", "--review"}, "--history goes alone (or with --csv)"},
      {{"--history", "--words", "a"}, "--history goes alone (or with --csv)"},
      {{"--history", "--no-history"}, "--history goes alone (or with --csv)"},
      {{"--review", "--words", "a"}, "--review and --words cannot go together"},
      {{"--review", "--no-history"}, "--review needs the history that --no-history leaves alone"},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.message;
    EXPECT_EQ(std::get<std::string>(line), c.message);
  }
}

}  // namespace
}  // namespace orthix
