// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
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

CommandLine form(Action action, std::optional<std::string> file, bool csv, bool review, bool keep_history,
                 SpokenWords spoken = SpokenWords::off, std::optional<std::string> voice = std::nullopt,
                 bool window = false) {
  return CommandLine{action, std::move(file), csv, review, keep_history, spoken, std::move(voice), window};
}

TEST(CommandLine, ReadsEachForm) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  };
  const Case cases[] = {
      {{}, form(Action::run, std::nullopt, false, false, true)},
      {{"--help"}, form(Action::help, std::nullopt, false, false, true)},
      {{"--version"}, form(Action::version, std::nullopt, false, false, true)},
      {{"--print-words"}, form(Action::print_words, std::nullopt, false, false, true)},
      {{"--words", "week3.txt"}, form(Action::run, "week3.txt", false, false, true)},
      {{"--words=week 3.txt"}, form(Action::run, "week 3.txt", false, false, true)},
      {{"--words", "--help"}, form(Action::run, "--help", false, false, true)},  // a file may have any name
      {{"--history"}, form(Action::history, std::nullopt, false, false, true)},
      {{"--history", "--csv"}, form(Action::history, std::nullopt, true, false, true)},
      {{"--csv", "--history"}, form(Action::history, std::nullopt, true, false, true)},
      {{"--review"}, form(Action::run, std::nullopt, false, true, true)},
      {{"--no-history"}, form(Action::run, std::nullopt, false, false, false)},
      {{"--no-history", "--words", "a"}, form(Action::run, "a", false, false, false)},
      {{"--voices"}, form(Action::voices, std::nullopt, false, false, true)},
      {{"--say"}, form(Action::run, std::nullopt, false, false, true, SpokenWords::say)},
      {{"--dictation", "--dictation"}, form(Action::run, std::nullopt, false, false, true, SpokenWords::dictation)},
      {{"--say", "--voice", "de"}, form(Action::run, std::nullopt, false, false, true, SpokenWords::say, "de")},
      {{"--voice=en-gb", "--dictation", "--words", "a"},
       form(Action::run, "a", false, false, true, SpokenWords::dictation, "en-gb")},
      {{"--window"}, form(Action::run, std::nullopt, false, false, true, SpokenWords::off, std::nullopt, true)},
      {{"--say", "--window", "--no-history"},
       form(Action::run, std::nullopt, false, false, false, SpokenWords::say, std::nullopt, true)},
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
      {{"--help", "--version"}, "--help, --version, --print-words and --voices go alone"},
      {{"--words", "a", "--print-words"}, "--help, --version, --print-words and --voices go alone"},
      {{"--no-history", "--version"}, "--help, --version, --print-words and --voices go alone"},
      {{"--history", "--help"}, "--help, --version, --print-words and --voices go alone"},
      {{"--csv"}, "--csv goes with --history"},
      {{"--review", "--csv"}, "--csv goes with --history"},
      {{"--history", "--review"}, "--history goes alone (or with --csv)"},
      {{"--history", "--words", "a"}, "--history goes alone (or with --csv)"},
      {{"--history", "--no-history"}, "--history goes alone (or with --csv)"},
      {{"--review", "--words", "a"}, "--review and --words cannot go together"},
      {{"--review", "--no-history"}, "--review needs the history that --no-history leaves alone"},
      {{"--say", "--dictation"}, "--say and --dictation cannot go together"},
      {{"--voice", "de"}, "--voice goes with --say or --dictation"},
      {{"--say", "--voice"}, "--voice needs a voice name (see 'orthix --voices')"},
      {{"--say", "--voice="}, "--voice needs a voice name (see 'orthix --voices')"},
      {{"--say", "--voice", "a", "--voice", "b"}, "--voice is given twice"},
      {{"--voices", "--say"}, "--help, --version, --print-words and --voices go alone"},
      {{"--history", "--dictation"}, "--history goes alone (or with --csv)"},
      {{"--history", "--window"}, "--history goes alone (or with --csv)"},
      {{"--window", "--help"}, "--help, --version, --print-words and --voices go alone"},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.message;
    EXPECT_EQ(std::get<std::string>(line), c.message);
  }
}

}  // namespace
}  // namespace orthix
