// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The keyboard's type-ahead buffer: key presses in the order pressed. It holds
// up to kCapacity keys; a press beyond that is refused (the caller rings the
// bell, as a full PC keyboard buffer does) rather than lost unnoticed.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "console/key_press.h"

namespace orthix {

class TypeAheadBuffer {
 public:
  static constexpr std::size_t kCapacity = 4096;

  // False when the buffer is full and the key was not stored.
  bool push(KeyPress key);
  std::optional<KeyPress> pop();
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear() { keys_.clear(); }

 private:
  std::deque<KeyPress> keys_;
};

}  // namespace orthix
