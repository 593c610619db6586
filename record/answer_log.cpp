// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A judged answer as the history keeps it (see answer_log.h).
#include "record/answer_log.h"

#include "console/cp437_text.h"

namespace orthix {

JudgedAnswer JudgedAnswer::from_code_page(std::string_view word, std::string_view typed, bool right,
                                          std::int16_t speed) {
  return JudgedAnswer{cp437_to_utf8(word), cp437_to_utf8(typed), right, speed};
}

}  // namespace orthix
