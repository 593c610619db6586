// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The one rule for printing text that came from outside the program (a file
// name, a voice name, a list name, a word, a typed answer): what a terminal
// would act on instead of showing (control characters, bytes that are not
// UTF-8, the line and paragraph separators, the bidirectional overrides) is
// shown as \xHH for each of its bytes, and a long text is shortened in the
// middle with an ellipsis, so a message stays one line.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace orthix {

// How many characters of an outside text a one-line message shows.
inline constexpr std::size_t kLongestShownText = 120;
// Nothing is shortened: the data kept exact, only made safe.
inline constexpr std::size_t kUnshortened = std::numeric_limits<std::size_t>::max();

// The text as it may be printed: UTF-8 without a character a terminal acts
// on, at most `longest` characters (an escape counts its four).
std::string shown_text(std::string_view outside, std::size_t longest = kLongestShownText);

// A whole line of the program's own made safe the same way, but not
// shortened; a final line end is kept.
std::string shown_line(std::string_view line);

}  // namespace orthix
