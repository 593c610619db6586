// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the command line (see command_line.h).
#include "app/command_line.h"

#include <algorithm>
#include <utility>

#include "app/learner_name.h"
#include "record/settings.h"

namespace orthix {
namespace {

// Turns the program's arguments into one CommandLine, or into a one-line refusal. Each argument is
// tried first as a lone answer such as --help, then as a plain switch, then as an option with a
// value, whose reader checks the value and stores it. The first refusal ends the reading.
// Combinations are judged only once every argument is in, so the order in which they are typed
// does not matter. The index into the arguments is shared by reference, because an option may use
// up the argument after it.
constexpr std::string_view kWordsOption = "--words";
constexpr std::string_view kVoiceOption = "--voice";
constexpr std::string_view kLearnerOption = "--learner";
constexpr std::string_view kSpeedOption = "--speed";
constexpr std::string_view kSoundOption = "--sound";
constexpr std::string_view kRateOption = "--rate";
constexpr int kSlowestRate = 80;
constexpr int kFastestRate = 450;
constexpr std::string_view kLanguageOption = "--language";
constexpr std::string_view kCheckOption = "--check";
constexpr const char* kAlone = "--help, --version, --print-words, --voices, --learners, --lists and --check go alone";

// Matches whole arguments only, so "--help=x" is not an answer and ends up as an unknown argument.
// --check is not among these because it takes a file name.
std::optional<CommandLine::Action> answer_named(std::string_view argument) {
  if (argument == "--help") return CommandLine::Action::help;
  if (argument == "--version") return CommandLine::Action::version;
  if (argument == "--print-words") return CommandLine::Action::print_words;
  if (argument == "--history") return CommandLine::Action::history;
  if (argument == "--voices") return CommandLine::Action::voices;
  if (argument == "--learners") return CommandLine::Action::learners;
  if (argument == "--lists") return CommandLine::Action::lists;
  return std::nullopt;
}

// The switches that go with the drill or with --history.
bool read_switch(std::string_view argument, CommandLine& line) {
  if (argument == "--csv") {
    line.csv = true;
  } else if (argument == "--review") {
    line.review = true;
  } else if (argument == "--no-history") {
    // The one switch that clears a field instead of setting it, which is why drill_options tests
    // this field negated.
    line.keep_history = false;
  } else if (argument == "--window") {
    line.window = true;
  } else if (argument == "--capitals") {
    line.capitals = true;
  } else {
    // `line` is untouched here, and the caller goes on to the options with a value.
    return false;
  }
  return true;
}

// Optional fields count as soon as they are given, whatever they hold: "--sound off" is a drill
// option too. `csv` and `learner` are left out because --history accepts them; clash tests those
// two itself.
bool drill_options(const CommandLine& line) {
  return line.words_file || line.review || !line.keep_history || line.spoken != SpokenWords::off || line.voice ||
         line.window || line.speed || line.sound_on || line.capitals || line.rate || line.language;
}

// The combinations that make no sense, or "" when the line is sound.
std::string clash(const CommandLine& line) {
  using Action = CommandLine::Action;
  // --history comes first and returns either way, since --csv is allowed only with it and the
  // later tests would refuse it.
  if (line.action == Action::history) {
    if (drill_options(line)) return "--history goes alone (or with --csv and --learner)";
    return "";
  }
  if (line.csv) return "--csv goes with --history";
  // With --history dealt with above, an action other than `run` is one that goes alone. The
  // learner is tested separately because drill_options does not count it: "--check FILE --learner
  // NAME" is refused here.
  if (line.action != Action::run && (drill_options(line) || line.learner)) return kAlone;
  if (line.voice && line.spoken == SpokenWords::off) return "--voice goes with --say or --dictation";
  if (line.rate && line.spoken == SpokenWords::off) return "--rate goes with --say or --dictation";
  if (line.capitals && !line.words_file && !line.review)
    return "--capitals goes with --words or --review (the built-in words are all small letters)";
  if (line.review && line.words_file) return "--review and --words cannot go together";
  if (line.language && !line.words_file) return "--language goes with --words";
  if (line.review && !line.keep_history) return "--review needs the history that --no-history leaves alone";
  return "";
}

using Refusal = std::optional<std::string>;

// The value of `OPTION VALUE` or `OPTION=VALUE` at arguments[i], moving i
// past a separate value; empty when the value is missing, nothing when the
// argument is not that option.
std::optional<std::string_view> option_value(std::string_view option, std::span<const std::string_view> arguments,
                                             std::size_t& i) {
  const std::string_view argument = arguments[i];
  // Stepping i here keeps the caller's loop from reading the value as an argument of its own. The
  // value is taken whatever it looks like: "--words --csv" names a file "--csv". An option that
  // comes last gives an empty value, which its reader refuses.
  if (argument == option) return i + 1 < arguments.size() ? arguments[++i] : std::string_view{};
  // The size test makes sure there is a character after the name to look at, and the '=' keeps
  // "--wordsmith" from passing as --words. "--speed=" gives an empty value, not nothing, so it is
  // refused as a bad speed and not as an unknown argument.
  if (argument.size() > option.size() && argument.starts_with(option) && argument[option.size()] == '=')
    return argument.substr(option.size() + 1);
  return std::nullopt;
}

Refusal read_spoken(std::string_view argument, CommandLine& line) {
  const SpokenWords asked = argument == "--say" ? SpokenWords::say : SpokenWords::dictation;
  // Only the other of the two is refused; giving the same one twice changes nothing, unlike the
  // options with a value.
  if (line.spoken != SpokenWords::off && line.spoken != asked) return "--say and --dictation cannot go together";
  line.spoken = asked;
  return std::nullopt;
}

Refusal read_voice(std::string_view name, CommandLine& line) {
  if (name.empty()) return "--voice needs a voice name (see 'orthix --voices')";
  if (line.voice) return "--voice is given twice";
  line.voice = std::string(name);
  return std::nullopt;
}

Refusal read_words(std::string_view file, CommandLine& line) {
  if (line.words_file) return "--words is given twice";
  if (file.empty()) return "--words needs a file name";
  line.words_file = std::string(file);
  return std::nullopt;
}

Refusal read_check(std::string_view file, CommandLine& line) {
  // This also refuses a second --check, as the first has already changed the action. Action and
  // file are set together below, so `check_file` is filled just when the action is `check`.
  if (line.action != CommandLine::Action::run) return kAlone;
  if (file.empty()) return "--check needs a file name";
  line.action = CommandLine::Action::check;
  line.check_file = std::string(file);
  return std::nullopt;
}

Refusal read_learner(std::string_view name, CommandLine& line) {
  if (line.learner) return "--learner is given twice";
  // An empty name needs no test of its own here: the name rule has its own message for it.
  if (auto problem = learner_name_problem(name)) return problem;
  line.learner = std::string(name);
  return std::nullopt;
}

Refusal read_speed(std::string_view number, CommandLine& line) {
  if (line.speed) return "--speed is given twice";
  int speed = 0;
  for (const char c : number) {
    // The bound is tested before the next digit is added, so a long row of digits is refused
    // before `speed` can overflow. Signs and blanks are refused as non-digits, while leading zeros
    // pass: "007" is 7.
    if (c < '0' || c > '9' || speed > kSlowestSpeed) return "--speed needs a whole number from 1 to 100";
    speed = speed * 10 + (c - '0');
  }
  // The loop can end with a number one digit too long, so the range is tested again. Passing this
  // also makes the narrowing to 16 bits below lossless.
  if (number.empty() || speed < kFastestSpeed || speed > kSlowestSpeed)
    return "--speed needs a whole number from 1 to 100";
  line.speed = static_cast<std::int16_t>(speed);
  return std::nullopt;
}

Refusal read_sound(std::string_view value, CommandLine& line) {
  if (line.sound_on) return "--sound is given twice";
  if (value != "on" && value != "off") return "--sound takes on or off";
  // A given "off" is stored as false, which differs from an empty field, where nothing was asked.
  line.sound_on = value == "on";
  return std::nullopt;
}

Refusal read_rate(std::string_view number, CommandLine& line) {
  if (line.rate) return "--rate is given twice";
  constexpr const char* kRange = "--rate needs a whole number of words a minute from 80 to 450";
  int rate = 0;
  for (const char c : number) {
    // "4500" passes this test at its last digit, as 450 is not above the bound, and is refused
    // after the loop; "45000" is refused here at its fifth digit.
    if (c < '0' || c > '9' || rate > kFastestRate) return kRange;
    rate = rate * 10 + (c - '0');
  }
  if (number.empty() || rate < kSlowestRate || rate > kFastestRate) return kRange;
  line.rate = rate;
  return std::nullopt;
}

// A language code as lists write it: "fr", "en_GB", "pt-BR", "sr@latin".
Refusal read_language(std::string_view code, CommandLine& line) {
  if (line.language) return "--language is given twice";
  constexpr std::size_t kLongestCode = 20;
  // Only the form is checked, byte by byte in ASCII whatever the locale; whether the list has the
  // language is not known here.
  const bool well_formed = !code.empty() && code.size() <= kLongestCode && std::ranges::all_of(code, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '@';
  });
  if (!well_formed) return "--language needs a language code such as fr or en_GB (see 'orthix --lists')";
  line.language = std::string(code);
  return std::nullopt;
}

// One argument, with its value, into `line`.
Refusal read_argument(std::span<const std::string_view> arguments, std::size_t& i, CommandLine& line) {
  const std::string_view argument = arguments[i];
  if (const auto action = answer_named(argument)) {
    // A second answer is refused even when it repeats the first, as in "--help --help".
    if (line.action != CommandLine::Action::run) return kAlone;
    line.action = *action;
    return std::nullopt;
  }
  if (read_switch(argument, line)) return std::nullopt;
  if (argument == "--say" || argument == "--dictation") return read_spoken(argument, line);
  // An option that does not match leaves i where it was, so the tests can follow one another. A
  // match with an empty value still enters its reader, which words the refusal.
  if (const auto name = option_value(kVoiceOption, arguments, i)) return read_voice(*name, line);
  if (const auto file = option_value(kWordsOption, arguments, i)) return read_words(*file, line);
  if (const auto file = option_value(kCheckOption, arguments, i)) return read_check(*file, line);
  if (const auto name = option_value(kLearnerOption, arguments, i)) return read_learner(*name, line);
  if (const auto number = option_value(kSpeedOption, arguments, i)) return read_speed(*number, line);
  if (const auto value = option_value(kSoundOption, arguments, i)) return read_sound(*value, line);
  if (const auto number = option_value(kRateOption, arguments, i)) return read_rate(*number, line);
  if (const auto code = option_value(kLanguageOption, arguments, i)) return read_language(*code, line);
  return "unknown argument '" + std::string(argument) + "' (try 'orthix --help')";
}

}  // namespace

std::variant<CommandLine, std::string> parse_command_line(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (Refusal why = read_argument(arguments, i, line)) return std::move(*why);
  }
  // An empty text means no clash. This has to wait for the end of the loop: in "--csv --history"
  // the first argument makes sense only after the second.
  if (std::string why = clash(line); !why.empty()) return why;
  return line;
}

}  // namespace orthix
