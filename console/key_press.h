// One key press as the PC keyboard reports it: a character code 1-255, or
// code 0 with the scan code of a key that has no character.
#pragma once

#include <cstdint>

namespace orthix {

struct KeyPress {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;

  static constexpr KeyPress character(std::uint8_t c) { return KeyPress{c, 0}; }
  static constexpr KeyPress special(std::uint8_t scan_code) { return KeyPress{0, scan_code}; }
  constexpr bool is_character() const { return code != 0; }
  // The character with an ASCII letter upper-cased; 0 for a key without one.
  constexpr char upper_character() const {
    const char c = static_cast<char>(code);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  constexpr bool is_scan(std::uint8_t scan_code) const { return code == 0 && scan == scan_code; }

  friend constexpr bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Scan codes of the keys without a character that the program and its line
// editor know.
namespace scan {
inline constexpr std::uint8_t shift_tab = 15;
inline constexpr std::uint8_t f1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t f5 = 63;
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t ctrl_left = 115;
inline constexpr std::uint8_t ctrl_right = 116;
inline constexpr std::uint8_t ctrl_end = 117;
inline constexpr std::uint8_t ctrl_page_down = 118;
inline constexpr std::uint8_t ctrl_home = 119;
inline constexpr std::uint8_t ctrl_page_up = 132;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
}  // namespace scan

}  // namespace orthix
