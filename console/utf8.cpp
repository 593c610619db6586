// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One UTF-8 character: the lead byte says how many bytes follow, and each
// continuation byte must lie in the range that keeps the form the shortest
// one and the value a Unicode scalar.
#include "console/utf8.h"

namespace orthix {

namespace {

// The range the second byte must lie in after `lead`: no over-long forms,
// no surrogates, nothing beyond U+10FFFF. Later bytes take 0x80-0xBF.
struct ByteRange {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

ByteRange second_byte_range(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {};
  }
}

}  // namespace

Utf8Sequence decode_utf8(std::string_view bytes) {
  using Status = Utf8Sequence::Status;
  if (bytes.empty()) return {Status::partial, 0, 0};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Status::complete, lead, 1};
  std::size_t size = 0;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    value = lead & 0x07;
  } else {
    return {Status::malformed, 0, 1};  // a continuation byte, an over-long lead or no lead at all
  }
  for (std::size_t i = 1; i < size; ++i) {
    if (i == bytes.size()) return {Status::partial, 0, i};
    const auto c = static_cast<unsigned char>(bytes[i]);
    const ByteRange range = i == 1 ? second_byte_range(lead) : ByteRange{};
    if (c < range.low || c > range.high) return {Status::malformed, 0, i};
    value = (value << 6) | (c & 0x3F);
  }
  return {Status::complete, value, size};
}

std::string encode_utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

}  // namespace orthix
