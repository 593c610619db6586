// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Who is practising: a learner's name as `--learner NAME` gives it, 1 to 40
// characters of letters of any alphabet, digits, blanks, '.', '_' and '-',
// neither beginning nor ending with a blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orthix {

inline constexpr std::size_t kLongestLearnerName = 40;

// What is wrong with `name` as one line, or nothing when it is a name.
std::optional<std::string> learner_name_problem(std::string_view name);

}  // namespace orthix
