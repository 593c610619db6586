// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The type-ahead buffer's limit: a full buffer refuses the key.
#include "console/type_ahead_buffer.h"

namespace orthix {

bool TypeAheadBuffer::push(KeyPress key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(key);
  return true;
}

std::optional<KeyPress> TypeAheadBuffer::pop() {
  if (keys_.empty()) return std::nullopt;
  KeyPress k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace orthix
