// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program in its window on a virtual X display: what the X server
// shows is, pixel for pixel, the headless host's picture drawn with the same
// font; keys pressed through XTest drive it; a resized window keeps the 16
// colours and the 4:3 shape; closing the window ends it as a closed
// terminal does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "console/key_press.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/window_look.h"
#include "tests/platform/support/xvfb_display.h"

namespace orthix {
namespace {

using testing::headless_run;
using testing::kPcRgb;
using testing::QuietDevices;
using testing::window_environment;
using testing::WindowLook;
using testing::XvfbDisplay;

// The headless host's picture after these keys.
Picture headless_picture(const std::vector<KeyPress>& keys) { return headless_run(keys).last; }

// The window shows the picture in one of its blink phases.
bool shows(const XvfbDisplay::Image& image, const Picture& picture) { return WindowLook(picture).shown_by(image); }

TEST(WindowProgram, WithoutATerminalTheWindowShowsTheTitleAndTheMenuPixelForPixel) {
  QuietDevices quiet;
  XvfbDisplay x;
  // No --window: standard input and output are no terminal, and a display is there.
  XvfbDisplay::Program program = x.start({"--no-history"}, window_environment(quiet));
  ASSERT_TRUE(x.wait_for_window(15));
  const Picture title = headless_picture({});
  ASSERT_FALSE(title == Picture{}) << "the title is drawn headless";
  EXPECT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return shows(i, title); }, 15));
  x.type_key("space");
  const Picture menu = headless_picture({KeyPress::character(' ')});
  EXPECT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return shows(i, menu); }, 15));
  // Down and Enter: the sound options, as the headless host shows them.
  x.type_key("Down");
  x.type_key("Return");
  const Picture sound = headless_picture(
      {KeyPress::character(' '), KeyPress::special(scan::down), KeyPress::character(13)});
  ASSERT_FALSE(sound == menu);
  EXPECT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return shows(i, sound); }, 15));
  x.close_window();
  EXPECT_EQ(program.wait_exit(10), 129);
}

TEST(WindowProgram, AResizedWindowKeepsTheSixteenColoursAndTheFourToThreeShape) {
  QuietDevices quiet;
  XvfbDisplay x;
  XvfbDisplay::Program program = x.start({"--window", "--no-history"}, window_environment(quiet));
  ASSERT_TRUE(x.wait_for_window(15));
  x.type_key("space");
  const Picture menu = headless_picture({KeyPress::character(' ')});
  ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return shows(i, menu); }, 15));
  const std::set<std::uint32_t> colours(kPcRgb.begin(), kPcRgb.end());
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1000, 600}, {500, 700}, {1280, 1024}}) {
    x.resize_window(width, height);
    ASSERT_TRUE(x.wait_for_image(
        [&](const XvfbDisplay::Image& i) { return i.width == width && i.height == height && shows(i, menu); }, 15))
        << width << " x " << height;
    const XvfbDisplay::Image image = x.window_image();
    // The menu's blue fills the whole picture: its bounds are the picture's.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
      for (int xx = 0; xx < width; ++xx) {
        const std::uint32_t c = image.at(xx, y);
        EXPECT_EQ(colours.count(c), 1u) << "pixel " << xx << ", " << y << " is " << std::hex << c;
        if (c == 0) continue;
        left = std::min(left, xx);
        right = std::max(right, xx);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const int w = right - left + 1, h = bottom - top + 1;
    EXPECT_LE(std::abs(w * 3 - h * 4), 4) << w << " x " << h << " in " << width << " x " << height;
    EXPECT_LE(std::abs(left - (width - 1 - right)), 1) << "centred across";
    EXPECT_LE(std::abs(top - (height - 1 - bottom)), 1) << "centred down";
    EXPECT_TRUE(w * 8 > width * 7 || h * 8 > height * 7) << "as large as the window allows, near enough";
  }
  x.close_window();
  EXPECT_EQ(program.wait_exit(10), 129);
}

}  // namespace
}  // namespace orthix
