// Turns the bytes a terminal sends for key presses into PC key presses: the
// character codes and the scan codes of the keys without a character. Pure:
// the caller keeps the bytes and decides when an unfinished sequence has
// waited long enough (kEscapeDelay).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key_press.h"

namespace orthix {

// How long the bytes of one key may be apart: an Esc followed by nothing for
// this long is the Esc key.
inline constexpr double kEscapeDelay = 0.025;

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
  // Adds a sequence a terminal description gives for a key; such sequences
  // are matched before the built-in ones.
  void define(std::string sequence, KeyPress key);

  // The first key in bytes (not empty). With input_paused (no byte came for
  // kEscapeDelay), nothing is partial any more: an unfinished escape sequence
  // is the Esc key and an unfinished UTF-8 character is dropped.
  DecodedKey decode(std::string_view bytes, bool input_paused = false) const;

 private:
  std::vector<std::pair<std::string, KeyPress>> defined_;
};

}  // namespace orthix
