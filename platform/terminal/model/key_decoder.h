// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Turns the bytes a terminal sends for key presses into PC key presses: the
// character codes and the scan codes of the keys without a character; the
// control strings a terminal sends as reports are dropped whole. The caller
// keeps the bytes and decides when an unfinished sequence has waited long
// enough (kEscapeDelay); the decoder remembers only a control string too
// long to hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key_press.h"
#include "platform/terminal/model/upper_half.h"

namespace orthix {

// How long the bytes of one key may be apart: an Esc followed by nothing for
// this long is the Esc key.
inline constexpr double kEscapeDelay = 0.025;
// The most bytes of one unfinished control string a caller is asked to hold;
// beyond it they are dropped as they come until the string ends.
inline constexpr std::size_t kLongestHeldString = 4096;

struct DecodedKey {
  enum class Status {
    complete,  // key is the first key; length bytes belong to it
    partial,   // the bytes so far may begin a key: wait for more
    rejected,  // the first length bytes are no key the program knows: drop them
  };
  Status status = Status::partial;
  KeyPress key{};
  std::size_t length = 0;

  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

class KeyDecoder {
 public:
  // The kinds of control string, by how they end: OSC at BEL or ST, the
  // other strings at ST, an over-long control sequence at its final byte.
  enum class ControlString { none, osc, other, csi };

  // Adds a sequence a terminal description gives for a key; such sequences
  // are matched before the built-in ones.
  void define(std::string sequence, KeyPress key);

  // Typed characters are one byte each in this set (the locale's, where it
  // is not UTF-8): upper_half[b - 0x80] is what byte b stands for, 0 for
  // none. Without it they are read as UTF-8.
  void use_single_byte_set(const UpperHalf& upper_half) { upper_half_ = upper_half; }

  // The first key in bytes (not empty); bytes continue what the last call
  // used up. With input_paused (no byte came for kEscapeDelay), nothing is
  // partial any more: an Esc alone is the Esc key, and an unfinished control
  // sequence or string and an unfinished UTF-8 character are dropped.
  DecodedKey decode(std::string_view bytes, bool input_paused = false);

 private:
  std::optional<DecodedKey> decode_defined(std::string_view bytes, bool input_paused) const;
  DecodedKey decode_from_escape(std::string_view bytes, bool input_paused);
  DecodedKey decode_control_string(std::string_view bytes, std::size_t from, ControlString kind, bool input_paused);
  DecodedKey close_string(std::size_t length);

  std::vector<std::pair<std::string, KeyPress>> defined_;
  std::optional<UpperHalf> upper_half_;
  // A control string whose first kLongestHeldString bytes were dropped
  // before its end came.
  ControlString open_string_ = ControlString::none;
};

}  // namespace orthix
