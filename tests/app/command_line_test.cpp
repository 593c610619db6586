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

// Runs one row through parse_command_line and gives back either the filled CommandLine or the
// refusal text. Taking a vector by value lets a test write a row as a plain braced list of words.
// The views point into string literals, which outlive the call; a view of a temporary string put
// in a table would dangle by the time the loop reads it.
std::variant<CommandLine, std::string> parse(std::vector<std::string_view> arguments) {
  return parse_command_line(arguments);
}

// Builds the expected result for the fields that the first tests vary. The three bools in the
// middle are csv, review and keep_history in that order, and swapping two of them still compiles.
// A plain drill is (run, nullopt, false, false, true): history is kept unless --no-history is
// given. The trailing defaults mean no speech, no named voice and no window.
CommandLine form(Action action, std::optional<std::string> file, bool csv, bool review, bool keep_history,
                 SpokenWords spoken = SpokenWords::off, std::optional<std::string> voice = std::nullopt,
                 bool window = false) {
  // The values are matched to CommandLine by position, so their order here has to follow its
  // declaration. Learner, speed, sound, capitals, rate and language are not set here and stay at
  // their defaults; the helpers further down fill in some of them.
  return CommandLine{action, std::move(file), csv, review, keep_history, spoken, std::move(voice), window};
}

// Each row compares the whole CommandLine, so it also proves that an option which was not given
// leaves its field at the default. The rows fix some less obvious rules too: an option's value may
// stand after a blank or after '=', --csv may come before --history, and a repeated --dictation is
// accepted although a repeated --words is refused in the last test.
TEST(CommandLine, ReadsEachForm) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  };
  // In the row with --words followed by --help, the second word is taken as the file name whatever
  // it looks like, so the action stays run and no help is asked for.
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
    // The assertion leaves the test at the first refused row, because std::get<CommandLine> below
    // would throw on a variant that holds the message. The streamed std::get<std::string> is
    // evaluated only when the assertion fails, which is just when the variant holds a string.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
    // No argument is streamed as a label here: the first row has an empty list, and back() or
    // front() on an empty vector is undefined.
    EXPECT_EQ(std::get<CommandLine>(line), c.expected);
  }
}

// The same form with a learner and starting settings.
CommandLine with(CommandLine line, std::optional<std::string> learner, std::optional<std::int16_t> speed = std::nullopt,
                 std::optional<bool> sound_on = std::nullopt) {
  // All three fields are assigned on every call, so an argument left out clears what the line held
  // before. with(with(drill, "Ann"), std::nullopt, 5) would end with speed 5 and no learner; set
  // everything in one call.
  line.learner = std::move(learner);
  line.speed = speed;
  line.sound_on = sound_on;
  return line;
}

// Covers the accepted edges, whose refused neighbours stand in RefusesABadNameOrSettingInOneLine:
// a name of 40 characters passes and one of 41 does not, and speeds 1 and 100 pass while 0 and 101
// do not. Names outside ASCII must come back byte for byte.
TEST(CommandLine, ReadsALearnerAndTheStartingSettings) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  };
  // The shared starting point for the rows. The helper takes its line by value, so each row
  // changes a copy and this one stays a plain drill.
  const CommandLine drill = form(Action::run, std::nullopt, false, false, true);
  // A hex escape in a literal swallows every hex digit after it, so a name that goes on with a
  // letter from a to f after an escaped byte needs its literal split in two. In the sound rows, an
  // optional holding false (off) is different from an empty one (not given), and the comparison
  // tells them apart.
  const Case cases[] = {
      {{"--learner", "Ann"}, with(drill, "Ann")},
      {{"--learner=Ann Marie O.-Smith_2"}, with(drill, "Ann Marie O.-Smith_2")},
      {{"--learner", "Zo\xC3\xAB"}, with(drill, "Zo\xC3\xAB")},                                              // Zoë
      {{"--learner", "\xD0\x9C\xD0\xB0\xD1\x88\xD0\xB0"}, with(drill, "\xD0\x9C\xD0\xB0\xD1\x88\xD0\xB0")},  // Маша
      {{"--learner", "\xE5\xB0\x8F\xE6\x98\x8E"}, with(drill, "\xE5\xB0\x8F\xE6\x98\x8E")},                  // 小明
      {{"--learner", std::string_view("1234567890123456789012345678901234567890")},
       with(drill, "1234567890123456789012345678901234567890")},
      {{"--review", "--learner", "Ben"}, with(form(Action::run, std::nullopt, false, true, true), "Ben")},
      {{"--history", "--learner", "Ben"}, with(form(Action::history, std::nullopt, false, false, true), "Ben")},
      {{"--history", "--csv", "--learner=Ben"}, with(form(Action::history, std::nullopt, true, false, true), "Ben")},
      {{"--learners"}, form(Action::learners, std::nullopt, false, false, true)},
      {{"--speed", "1"}, with(drill, std::nullopt, 1)},
      {{"--speed=100"}, with(drill, std::nullopt, 100)},
      {{"--speed", "007"}, with(drill, std::nullopt, 7)},
      {{"--sound", "off"}, with(drill, std::nullopt, std::nullopt, false)},
      {{"--sound=on", "--speed", "80", "--learner", "Ann"}, with(drill, "Ann", 80, true)},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
    // The last argument labels a failing row, so every row in this table needs at least one
    // argument.
    EXPECT_EQ(std::get<CommandLine>(line), c.expected) << c.arguments.back();
  }
}

// Checks only the capitals and rate fields; what else a row sets, such as review or the file, is
// not compared here. The rates 80 and 450 are the accepted ends, with 79 and 451 refused in the
// last test.
TEST(CommandLine, ReadsTheCapitalsAndTheSpeakingRate) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool capitals;
    std::optional<int> rate;
  };
  // The value 0175 must be read as decimal 175. Read as octal it would give 125, which is also
  // within 80 to 450 and so would pass the range check unnoticed but for this row.
  const Case cases[] = {
      {{"--words", "a"}, false, std::nullopt},
      {{"--words", "a", "--capitals"}, true, std::nullopt},
      {{"--capitals", "--review"}, true, std::nullopt},
      {{"--say", "--rate", "80"}, false, 80},
      {{"--dictation", "--rate=450"}, false, 450},
      {{"--rate", "0175", "--dictation", "--capitals", "--words=a"}, true, 175},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
    EXPECT_EQ(std::get<CommandLine>(line).capitals, c.capitals) << c.arguments.front();
    EXPECT_EQ(std::get<CommandLine>(line).rate, c.rate) << c.arguments.front();
  }
}

// Wraps a line made by form() and sets the language alone, leaving the other fields as they were.
CommandLine in_language(CommandLine line, std::string code) {
  line.language = std::move(code);
  return line;
}

// The file and the language are kept just as typed: fr/animals is not resolved to a path at this
// stage, and sr@latin and en_GB keep their sign and capitals. The row with --language ahead of
// --words shows that the rule tying the two together cannot be judged until the whole line has
// been read.
TEST(CommandLine, ReadsTheListsAndALanguage) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLine expected;
  };
  const Case cases[] = {
      {{"--lists"}, form(Action::lists, std::nullopt, false, false, true)},
      {{"--words", "fr/animals"}, form(Action::run, "fr/animals", false, false, true)},
      {{"--words", "a.kvtml", "--language", "de"}, in_language(form(Action::run, "a.kvtml", false, false, true), "de")},
      {{"--language=sr@latin", "--words=a"}, in_language(form(Action::run, "a", false, false, true), "sr@latin")},
      {{"--words", "a", "--language", "en_GB", "--dictation"},
       in_language(form(Action::run, "a", false, false, true, SpokenWords::dictation), "en_GB")},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
    EXPECT_EQ(std::get<CommandLine>(line), c.expected) << c.arguments.back();
  }
}

// The messages are compared in full, so a change of wording in the parser has to be made here as
// well. Broken UTF-8, a blank at either end and a name that is too long each have an answer of
// their own, apart from the general rule on characters.
TEST(CommandLine, RefusesABadNameOrSettingInOneLine) {
  // The whole answer for a name with a forbidden character. It does not repeat the name, so the
  // control bytes in the rows below never appear in the message. The row with 41 digits expects
  // this text with a remark added at the end.
  constexpr const char* kRule = "--learner: a learner's name is 1 to 40 letters, digits, blanks, '.', '_' or '-'";
  struct Case {
    std::vector<std::string_view> arguments;
    std::string message;
  };
  // The number rows show that the entire value must be a whole number in range: 5.5 is not cut
  // down to 5, and 99999999999999999999, too big even for 64 bits, gets the same answer as 101
  // instead of wrapping round to some accepted speed.
  const Case cases[] = {
      {{"--learner"}, "--learner needs a name (a learner's name is 1 to 40 letters, digits, blanks, '.', '_' or '-')"},
      {{"--learner="}, "--learner needs a name (a learner's name is 1 to 40 letters, digits, blanks, '.', '_' or '-')"},
      {{"--learner", "a/b"}, kRule},
      {{"--learner", "Ann\x1B]0;x\x07"}, kRule},
      {{"--learner", "Ann\nBen"}, kRule},
      {{"--learner", "Ann\tBen"}, kRule},
      {{"--learner", "O'Brien"}, kRule},
      {{"--learner", "Ann\xF0\x9F\x98\x80"}, kRule},  // an emoji is no letter
      {{"--learner", "\xC3"}, "--learner: the name is not UTF-8 text"},
      {{"--learner", "Ann\xFF"}, "--learner: the name is not UTF-8 text"},
      {{"--learner", std::string_view("12345678901234567890123456789012345678901")},
       std::string(kRule) + " (this one is longer)"},
      {{"--learner", " Ann"}, "--learner: a name cannot begin or end with a blank"},
      {{"--learner", "Ann "}, "--learner: a name cannot begin or end with a blank"},
      {{"--learner", "Ann", "--learner", "Ben"}, "--learner is given twice"},
      {{"--learners", "--learner", "Ann"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--learners", "--review"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--learners", "--history"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--speed"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "0"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "101"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "99999999999999999999"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "-5"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "5.5"}, "--speed needs a whole number from 1 to 100"},
      {{"--speed", "5", "--speed", "6"}, "--speed is given twice"},
      {{"--sound"}, "--sound takes on or off"},
      {{"--sound", "loud"}, "--sound takes on or off"},
      {{"--sound", "off", "--sound", "on"}, "--sound is given twice"},
      {{"--history", "--speed", "5"}, "--history goes alone (or with --csv and --learner)"},
      {{"--history", "--sound", "off"}, "--history goes alone (or with --csv and --learner)"},
      {{"--help", "--learner", "Ann"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    // If a row is wrongly accepted there is no refusal text to print, so the expected message
    // serves as the label. Stopping here also keeps std::get<std::string> from throwing on the
    // next line.
    ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.message;
    EXPECT_EQ(std::get<std::string>(line), c.message);
  }
}

// Besides the single mistakes, this table fixes which message wins when a line breaks several
// rules, so reordering the parser's checks can fail rows whose options are still refused.
TEST(CommandLine, RefusesTheRestInOneLine) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string message;
  };
  // An unknown word wins over the go-alone rule (--help extra), and that rule wins over the one
  // for --history (--history --help). The --history rule in turn comes before the pairing rules:
  // --history --rate 100 is answered with the history message, not with the one saying that --rate
  // goes with --say or --dictation.
  const Case cases[] = {
      {{"--bogus"}, "unknown argument '--bogus' (try 'orthix --help')"},
      {{"--help", "extra"}, "unknown argument 'extra' (try 'orthix --help')"},
      {{"--words"}, "--words needs a file name"},
      {{"--words="}, "--words needs a file name"},
      {{"--words", "a", "--words", "b"}, "--words is given twice"},
      {{"--help", "--version"}, "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--words", "a", "--print-words"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--no-history", "--version"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--history", "--help"}, "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--csv"}, "--csv goes with --history"},
      {{"--review", "--csv"}, "--csv goes with --history"},
      {{"--history", "--review"}, "--history goes alone (or with --csv and --learner)"},
      {{"--history", "--words", "a"}, "--history goes alone (or with --csv and --learner)"},
      {{"--history", "--no-history"}, "--history goes alone (or with --csv and --learner)"},
      {{"--review", "--words", "a"}, "--review and --words cannot go together"},
      {{"--review", "--no-history"}, "--review needs the history that --no-history leaves alone"},
      {{"--say", "--dictation"}, "--say and --dictation cannot go together"},
      {{"--voice", "de"}, "--voice goes with --say or --dictation"},
      {{"--say", "--voice"}, "--voice needs a voice name (see 'orthix --voices')"},
      {{"--say", "--voice="}, "--voice needs a voice name (see 'orthix --voices')"},
      {{"--say", "--voice", "a", "--voice", "b"}, "--voice is given twice"},
      {{"--voices", "--say"}, "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--history", "--dictation"}, "--history goes alone (or with --csv and --learner)"},
      {{"--history", "--window"}, "--history goes alone (or with --csv and --learner)"},
      {{"--window", "--help"}, "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--lists", "--words", "a"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--language", "fr"}, "--language goes with --words"},
      {{"--review", "--language", "fr"}, "--language goes with --words"},
      {{"--history", "--language", "fr"}, "--history goes alone (or with --csv and --learner)"},
      {{"--words", "a", "--language"}, "--language needs a language code such as fr or en_GB (see 'orthix --lists')"},
      {{"--words", "a", "--language", "f r"},
       "--language needs a language code such as fr or en_GB (see 'orthix --lists')"},
      {{"--words", "a", "--language", "fr", "--language", "de"}, "--language is given twice"},
      {{"--capitals"}, "--capitals goes with --words or --review (the built-in words are all small letters)"},
      {{"--capitals", "--say"}, "--capitals goes with --words or --review (the built-in words are all small letters)"},
      {{"--history", "--capitals"}, "--history goes alone (or with --csv and --learner)"},
      {{"--capitals", "--help"},
       "--help, --version, --print-words, --voices, --learners, --lists and --check go alone"},
      {{"--rate", "100"}, "--rate goes with --say or --dictation"},
      {{"--say", "--rate", "79"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate", "451"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate", "99999999999999"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate", "1e2"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate", "-100"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate"}, "--rate needs a whole number of words a minute from 80 to 450"},
      {{"--say", "--rate=100", "--rate=120"}, "--rate is given twice"},
      {{"--history", "--rate", "100"}, "--history goes alone (or with --csv and --learner)"},
  };
  for (const Case& c : cases) {
    const auto line = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.message;
    EXPECT_EQ(std::get<std::string>(line), c.message);
  }
}

}  // namespace
}  // namespace orthix
