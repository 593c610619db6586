// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The same PC codes the terminal's key decoder gives for the same keys, so
// a session in the window and one in a terminal are driven alike.
#include "platform/window/window_keys.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orthix {
namespace {

// The PC's Alt scan codes of the letter rows, the digit row, '-' and '='.
constexpr std::array<std::string_view, 4> kAltRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm", "1234567890-="};
constexpr std::array<std::uint8_t, 4> kAltRowStarts = {16, 30, 44, 120};

std::optional<std::uint8_t> alt_scan_code(char32_t c) {
  if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
  if (c > 0x7F) return std::nullopt;
  for (std::size_t row = 0; row < kAltRows.size(); ++row)
    if (const std::size_t at = kAltRows[row].find(static_cast<char>(c)); at != std::string_view::npos)
      return static_cast<std::uint8_t>(kAltRowStarts[row] + at);
  return std::nullopt;
}

// Ctrl with a letter is its control code 1-26; Ctrl-[, Ctrl-\ and Ctrl-]
// are 27-29.
std::optional<std::uint8_t> control_code(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<std::uint8_t>(c - U'a' + 1);
  if (c >= U'A' && c <= U'Z') return static_cast<std::uint8_t>(c - U'A' + 1);
  if (c == U'[') return std::uint8_t{27};
  if (c == U'\\') return std::uint8_t{28};
  if (c == U']') return std::uint8_t{29};
  return std::nullopt;
}

struct MovingKey {
  WindowKey key;
  std::uint8_t plain;
  std::uint8_t ctrl;  // 0: the PC gives no code for Ctrl with it
};
// clang-format off
constexpr std::array<MovingKey, 10> kMovingKeys = {{
    {WindowKey::up, scan::up, 0},                {WindowKey::down, scan::down, 0},
    {WindowKey::left, scan::left, scan::ctrl_left}, {WindowKey::right, scan::right, scan::ctrl_right},
    {WindowKey::home, scan::home, scan::ctrl_home}, {WindowKey::end, scan::end, scan::ctrl_end},
    {WindowKey::page_up, scan::page_up, scan::ctrl_page_up},
    {WindowKey::page_down, scan::page_down, scan::ctrl_page_down},
    {WindowKey::insert, scan::insert, 0},       {WindowKey::del, scan::del, 0},
}};
// clang-format on

KeyMeaning press(KeyPress key) { return KeyMeaning{key, false, false}; }
KeyMeaning nothing() { return KeyMeaning{}; }

std::optional<std::uint8_t> function_key_scan(WindowKey key) {
  if (key >= WindowKey::f1 && key <= WindowKey::f10)
    return static_cast<std::uint8_t>(scan::f1 + (static_cast<int>(key) - static_cast<int>(WindowKey::f1)));
  if (key == WindowKey::f12) return scan::f12;
  return std::nullopt;
}

// Ctrl or Alt with a key of the typing area; its text is never typed.
KeyMeaning combination(const WindowKeyDown& down) {
  std::optional<std::uint8_t> code;
  if (down.ctrl && !down.alt) {
    code = control_code(down.character);
    return KeyMeaning{code ? std::optional<KeyPress>(KeyPress::character(*code)) : std::nullopt, false, true};
  }
  code = alt_scan_code(down.character);
  return KeyMeaning{code ? std::optional<KeyPress>(KeyPress::special(*code)) : std::nullopt, false, true};
}

// The cursor and editing keys; Alt with them gives nothing on the PC.
KeyMeaning moving_key(const WindowKeyDown& down) {
  for (const MovingKey& k : kMovingKeys) {
    if (k.key != down.key) continue;
    if (down.alt) return nothing();
    if (down.ctrl) return k.ctrl != 0 ? press(KeyPress::special(k.ctrl)) : nothing();
    return press(KeyPress::special(k.plain));
  }
  return nothing();
}

}  // namespace

KeyMeaning key_meaning(const WindowKeyDown& down) {
  switch (down.key) {
    case WindowKey::enter:
      if (down.alt) return KeyMeaning{std::nullopt, true, true};
      return press(KeyPress::character(13));
    case WindowKey::f11:
      return KeyMeaning{std::nullopt, true, true};
    case WindowKey::backspace:
      return press(KeyPress::character(8));
    case WindowKey::tab:
      return press(down.shift ? KeyPress::special(scan::shift_tab) : KeyPress::character(9));
    case WindowKey::escape:
      return press(KeyPress::character(27));
    case WindowKey::character:
      // Ctrl and Alt together (AltGr on some desktops) type as the text says.
      if (down.ctrl != down.alt) return combination(down);
      return nothing();  // the character comes as text
    case WindowKey::other:
      return nothing();
    default:
      break;
  }
  if (const std::optional<std::uint8_t> f = function_key_scan(down.key)) {
    // Shift, Ctrl or Alt with a function key is a key the program never uses.
    if (down.shift || down.ctrl || down.alt) return nothing();
    return press(KeyPress::special(*f));
  }
  return moving_key(down);
}

}  // namespace orthix
