// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Recording one judged answer of a session.
#include "record/session_record.h"

namespace orthix {

void SessionRecord::record_miss(std::string_view word) {
  last_missed_word = word;
  ++missed_count;
  if (missed_count >= 1 && missed_count <= kRecordedMisses) {
    missed_words[static_cast<std::size_t>(missed_count)] = word;
  }
}

}  // namespace orthix
