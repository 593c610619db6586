// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What a key pressed in the window means to the program, apart from the
// characters, which come as text (so dead keys, compose and input methods
// work): the PC's code 0 and scan code for the keys without a character,
// the control codes for Ctrl with a letter, the Alt scan codes, and the
// window's own keys (Alt+Enter, F11: full screen). Pure: the window's event
// loop hands over the key as named here.
#pragma once

#include <optional>

#include "console/key_press.h"

namespace orthix {

enum class WindowKey {
  other,
  character,  // a key of the typing area; WindowKeyDown::character says which
  enter,
  backspace,
  tab,
  escape,
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  f1,  // f1-f12 in order
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
};

struct WindowKeyDown {
  WindowKey key = WindowKey::other;
  char32_t character = 0;  // the key's unshifted character, for WindowKey::character
  bool shift = false;
  bool ctrl = false;
  bool alt = false;  // the left Alt: AltGr types characters
};

struct KeyMeaning {
  std::optional<KeyPress> key;  // what the program gets
  bool toggle_full_screen = false;
  // The text the same press brings is not typed (Ctrl and Alt combinations).
  bool drop_text = false;
  friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

KeyMeaning key_meaning(const WindowKeyDown& down);

}  // namespace orthix
