// The terminal key decoder on arbitrary bytes: invalid UTF-8, cut-off escape
// sequences, floods. Every byte is used up, none is read twice, and a pause
// always settles what is pending.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"

using orthix::DecodedKey;
using orthix::KeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const KeyDecoder decoder = [] {
    KeyDecoder d;
    d.define("\x1b[1~", orthix::KeyPress::special(71));
    d.define("\x1bOH", orthix::KeyPress::special(71));
    return d;
  }();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte says where the input pauses: all at once, or byte by byte.
  const bool pause_each = size > 0 && (data[0] & 1);
  while (!bytes.empty()) {
    DecodedKey k = decoder.decode(bytes, false);
    if (k.status == DecodedKey::Status::partial) {
      if (k.length > bytes.size()) std::abort();
      if (!pause_each && bytes.size() > 64) std::abort();  // no known key is that long
      k = decoder.decode(bytes, true);
      if (k.status == DecodedKey::Status::partial) std::abort();  // a pause settles everything
    }
    if (k.length == 0 || k.length > bytes.size()) std::abort();
    if (k.status == DecodedKey::Status::complete && !k.key.is_character() && k.key.scan == 0) std::abort();
    bytes.remove_prefix(k.length);
  }
  return 0;
}
