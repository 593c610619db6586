// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the command line asks for: the drill (with the built-in list, an own
// word file or list, in a language it has, or the words to review; its words shown, said as well, or only
// said; for a learner, with starting settings), or one of the answers that
// end at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "record/spoken_words.h"

namespace orthix {

struct CommandLine {
  enum class Action { run, help, version, print_words, history, voices, learners, lists, check };
  Action action = Action::run;
  std::optional<std::string> words_file;    // --words FILE
  bool csv = false;                         // --history --csv: every answer as CSV
  bool review = false;                      // --review: the words that still go wrong
  bool keep_history = true;                 // false with --no-history: nothing read or written
  SpokenWords spoken = SpokenWords::off;    // --say, --dictation
  std::optional<std::string> voice;         // --voice NAME: the eSpeak NG voice
  bool window = false;                      // --window: in a window of its own, not the terminal
  std::optional<std::string> learner{};     // --learner NAME: who practises (else the login name)
  std::optional<std::int16_t> speed{};      // --speed N: the starting speed, 1 to 100
  std::optional<bool> sound_on{};           // --sound on|off: the starting sound switch
  bool capitals = false;                    // --capitals: an own list's capitals count
  std::optional<int> rate{};                // --rate WPM: eSpeak NG's words a minute, 80 to 450
  std::optional<std::string> language{};    // --language CODE: the list's words in this language
  std::optional<std::string> check_file{};  // --check FILE: whether the list can be used, without the drill
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The arguments after the program's name. A refusal comes back as the one
// line to show after "orthix: ".
std::variant<CommandLine, std::string> parse_command_line(std::span<const std::string_view> arguments);

}  // namespace orthix
