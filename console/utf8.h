// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading one UTF-8 character from the start of a byte string: complete,
// cut short (more bytes may finish it) or malformed, with how many bytes
// it covers. Strict: no over-long forms, no surrogates, nothing beyond
// U+10FFFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orthix {

struct Utf8Sequence {
  enum class Status {
    complete,   // character is the first character; length bytes belong to it
    partial,    // every byte given (length) begins a character: more may finish it
    malformed,  // the first length bytes begin no character: drop them
  };
  Status status = Status::partial;
  char32_t character = 0;
  std::size_t length = 0;

  friend bool operator==(const Utf8Sequence&, const Utf8Sequence&) = default;
};

// The first character of bytes; an empty string is partial with length 0.
Utf8Sequence decode_utf8(std::string_view bytes);

// A Unicode scalar as its UTF-8 bytes.
std::string encode_utf8(char32_t c);

}  // namespace orthix
