// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the program's window should show, worked out from the headless host's
// pictures with the font and the letterbox the window draws with, and the
// surroundings the built program runs in on a test's own display:
//
//   WindowLook menu(headless_run(keys_typed(" ")).last);
//   ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return menu.shown_by(i); }, 15));
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_press.h"
#include "console/picture.h"
#include "platform/window/text_mode_frame.h"
#include "record/word_source.h"
#include "tests/drill/recording_host.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/xvfb_display.h"

namespace orthix::testing {

// The 16 PC colours as the X server gives them back, 0xRRGGBB.
// clang-format off
inline constexpr std::array<std::uint32_t, 16> kPcRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// clang-format on

// The code page's glyphs from Debian's fonts, loaded once; throws when they
// cannot be had.
const TextModeFont& window_font();

// What a window of width x height shows for the picture in these phases.
std::vector<std::uint32_t> expected_pixels(const Picture& picture, BlinkPhases phases, int width, int height);

// The images one picture can show, one for each blink phase that looks
// different, worked out once for each size of window it is looked for in.
class WindowLook {
 public:
  explicit WindowLook(Picture picture) : picture_(std::move(picture)) {}
  const Picture& picture() const { return picture_; }
  // Which of the picture's different-looking phases the image is (from 0),
  // or nullopt when it shows none of them.
  std::optional<std::size_t> phase_shown(const XvfbDisplay::Image& image);
  bool shown_by(const XvfbDisplay::Image& image) { return phase_shown(image).has_value(); }
  // How many phases look different at the image's size: 1 where nothing blinks.
  std::size_t looks(const XvfbDisplay::Image& image);

 private:
  void work_out(int width, int height);

  Picture picture_;
  int width_ = -1;
  int height_ = -1;
  std::vector<std::vector<std::uint32_t>> images_;
};

// Key presses for text: each byte a character, '\r' the Enter key's 13.
std::vector<KeyPress> keys_typed(std::string_view text);

// The whole program on the headless host (sound, printer and history left
// out) after the keys, over an own word list when given: every picture it
// showed, and the one on view when it wanted the next key.
struct HeadlessRun {
  std::vector<ShownPicture> shown;
  Picture last{};
};
HeadlessRun headless_run(const std::vector<KeyPress>& keys, const std::optional<OwnWordList>& words = std::nullopt);

// The quiet devices' surroundings as NAME=VALUE for a program started on an
// X display (no terminal type: there is no terminal).
std::vector<std::string> window_environment(const QuietDevices& quiet);

}  // namespace orthix::testing
