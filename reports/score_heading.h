// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The heading both missed-word reports open with: the score, the count and
// the line that introduces the words, each at its tab column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "record/session_record.h"

namespace orthix {

struct HeadingLine {
  int tab_column;
  std::string_view text;
  std::optional<std::int16_t> number;  // printed after the text, when there is one
};

inline std::array<HeadingLine, 3> score_heading(const SessionRecord& session) {
  return {{
      {35, " You got ", session.score},
      {32, "correct out of ", session.word_count},
      {30, "Words you missed were...", std::nullopt},
  }};
}

}  // namespace orthix
