// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal key decoder on arbitrary bytes: invalid UTF-8, one-byte text,
// cut-off escape sequences, control strings, floods. Every byte is used up,
// none is read twice, a pause always settles what is pending, and the bytes
// inside a control string never become keys.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/cp437_table.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/terminal/model/key_decoder.h"

using orthix::DecodedKey;
using orthix::KeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  decoder.define("\x1b[1~", orthix::KeyPress::special(71));
  decoder.define("\x1bOH", orthix::KeyPress::special(71));
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte says where the input pauses: all at once, or byte by byte;
  // and whether typed text is in a one-byte set (Latin-1) rather than UTF-8.
  const bool pause_each = size > 0 && (data[0] & 1);
  if (size > 0 && (data[0] & 2)) {
    std::array<char32_t, 128> latin1{};
    for (std::size_t i = 0x20; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(0x80 + i);
    decoder.use_single_byte_set(latin1);
  }
  while (!bytes.empty()) {
    DecodedKey k = decoder.decode(bytes, false);
    if (k.status == DecodedKey::Status::partial) {
      if (k.length > bytes.size()) std::abort();
      // No key is that long, and no control string is held longer.
      if (!pause_each && bytes.size() > orthix::kLongestHeldString) std::abort();
      k = decoder.decode(bytes, true);
      if (k.status == DecodedKey::Status::partial) std::abort();  // a pause settles everything
    }
    if (k.length == 0 || k.length > bytes.size()) std::abort();
    if (k.status == DecodedKey::Status::complete && !k.key.is_character() && k.key.scan == 0) std::abort();
    // A character beyond the code page is handed on as itself: one UTF-8
    // character (or, in a one-byte set, the set's character), with the
    // stand-in code.
    if (k.status == DecodedKey::Status::complete && k.key.beyond != 0) {
      const std::string text = orthix::beyond_text(k.key.beyond);
      const orthix::Utf8Sequence s = orthix::decode_utf8(text);
      if (s.status != orthix::Utf8Sequence::Status::complete || s.length != text.size()) std::abort();
      if (k.key.code != orthix::kBeyondStandIn || orthix::cp437_exact_code(s.character)) std::abort();
    }
    bytes.remove_prefix(k.length);
  }

  // The same bytes as the body of an OSC string (without the bytes that end
  // one), read in reads of the fuzzer's size: only the key after it comes.
  std::string body;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0x07 && data[i] != 0x1b) body += static_cast<char>(data[i]);
  }
  const std::string input = "\x1b]" + body + "\x07z";
  const std::size_t chunk = size > 0 ? 1 + data[0] % 64 : 1;
  KeyDecoder fresh;
  std::string held;
  int keys = 0;
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    held += input.substr(at, chunk);
    while (!held.empty()) {
      const DecodedKey k = fresh.decode(held, false);
      if (k.status == DecodedKey::Status::partial) break;
      if (k.status == DecodedKey::Status::complete) {
        if (k.key != orthix::KeyPress::character('z')) std::abort();
        ++keys;
      }
      held.erase(0, k.length);
    }
    if (held.size() > orthix::kLongestHeldString + chunk) std::abort();
  }
  if (keys != 1 || !held.empty()) std::abort();
  return 0;
}
