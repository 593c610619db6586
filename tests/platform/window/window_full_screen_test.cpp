// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Full screen in the built program's window, under a window manager
// (openbox) on the test's own X server, as SDL asks a window manager for it:
// F11 and Alt+Enter each make the window cover the screen with the picture
// in it at 4:3 within a pixel, every pixel one of the 16 colours and the
// rest black, and the same key gives the window its size back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/window_look.h"
#include "tests/platform/support/xvfb_display.h"

namespace orthix {
namespace {

using testing::headless_run;
using testing::keys_typed;
using testing::kPcRgb;
using testing::QuietDevices;
using testing::window_environment;
using testing::WindowLook;
using testing::XvfbDisplay;

struct FullScreenKey {
  const char* name;
  const char* key;                     // X keysym
  std::vector<std::string> modifiers;  // held around it
  // A case prints as its name, not its bytes.
  friend void PrintTo(const FullScreenKey& c, std::ostream* os) { *os << c.name; }
};

class WindowFullScreen : public ::testing::TestWithParam<FullScreenKey> {};

// Where the picture stands in the image: the bounds of every pixel that is
// not black (the menu's blue fills the whole picture).
struct Bounds {
  int left, right, top, bottom;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Bounds picture_bounds(const XvfbDisplay::Image& image) {
  Bounds b{image.width, -1, image.height, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == 0) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

TEST_P(WindowFullScreen, TheKeyTogglesFullScreenWithTheSixteenColoursAtFourToThree) {
  const FullScreenKey& k = GetParam();
  QuietDevices quiet;
  XvfbDisplay x(1280, 1024);
  ASSERT_TRUE(x.start_window_manager(15)) << "openbox did not start (tools/install-deps.sh --test installs it)";
  XvfbDisplay::Program program = x.start({"--window", "--no-history"}, window_environment(quiet));
  ASSERT_TRUE(x.wait_for_window(15)) << "no window; the program's status: " << program.wait_exit(0);
  x.type_key("space");
  WindowLook menu(headless_run(keys_typed(" ")).last);
  ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return menu.shown_by(i); }, 15));
  const std::pair<int, int> windowed = x.window_size();
  ASSERT_LT(windowed.first, x.width());

  x.type_key(k.key, k.modifiers);
  ASSERT_TRUE(x.wait_for_image(
      [&](const XvfbDisplay::Image& i) { return i.width == x.width() && i.height == x.height() && menu.shown_by(i); },
      15))
      << k.name << ": the window covers the screen and shows the menu";
  const XvfbDisplay::Image image = x.window_image();
  const std::set<std::uint32_t> colours(kPcRgb.begin(), kPcRgb.end());
  int strays = 0;
  for (const std::uint32_t c : image.rgb) strays += colours.count(c) == 1 ? 0 : 1;
  EXPECT_EQ(strays, 0) << "pixels that are none of the 16 colours";
  const Bounds b = picture_bounds(image);
  EXPECT_LE(std::abs(b.width() * 3 - b.height() * 4), 4) << b.width() << " x " << b.height() << ": 4:3 within a pixel";
  EXPECT_EQ(b.width(), x.width()) << "as wide as the screen, black above and below";
  EXPECT_LE(std::abs(b.top - (image.height - 1 - b.bottom)), 1) << "centred down";

  // The same key again: the window as it was.
  x.type_key(k.key, k.modifiers);
  EXPECT_TRUE(x.wait_for_image(
      [&](const XvfbDisplay::Image& i) {
        return i.width == windowed.first && i.height == windowed.second && menu.shown_by(i);
      },
      15))
      << k.name << ": back to " << windowed.first << " x " << windowed.second;
  x.close_window();
  EXPECT_EQ(program.wait_exit(10), 129);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowFullScreen,
    ::testing::Values(FullScreenKey{"F11", "F11", {}}, FullScreenKey{"AltEnter", "Return", {"Alt_L"}}),
    [](const ::testing::TestParamInfo<FullScreenKey>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace orthix
