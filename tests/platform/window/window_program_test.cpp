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
#include "platform/window/letterbox.h"
#include "platform/window/text_mode_font.h"
#include "platform/window/text_mode_frame.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/xvfb_display.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::QuietDevices;
using testing::XvfbDisplay;

// clang-format off
constexpr std::array<std::uint32_t, 16> kPcRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// clang-format on

const TextModeFont& font() {
  static const TextModeFont loaded = [] {
    auto f = load_text_mode_font();
    if (const auto* problem = std::get_if<std::string>(&f)) throw std::runtime_error(*problem);
    return std::get<TextModeFont>(f);
  }();
  return loaded;
}

// What a window of the image's size shows for the picture in these phases.
std::vector<std::uint32_t> expected_pixels(const Picture& picture, BlinkPhases phases, int width, int height) {
  TextModeFrame frame;
  render_text_mode(picture, font(), phases, frame);
  const PixelRect rect = letterbox(width, height);
  const std::vector<std::uint8_t> scaled = scale_nearest(frame, kFrameWidth, kFrameHeight, rect.width, rect.height);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x)
      out[static_cast<std::size_t>((rect.y + y) * width + rect.x + x)] =
          kPcRgb[scaled[static_cast<std::size_t>(y * rect.width + x)]];
  return out;
}

// The window shows the picture in one of its blink phases.
bool shows(const XvfbDisplay::Image& image, const Picture& picture) {
  if (image.width == 0) return false;
  for (bool characters : {true, false})
    for (bool cursor : {true, false})
      if (image.rgb == expected_pixels(picture, BlinkPhases{characters, cursor}, image.width, image.height))
        return true;
  return false;
}

// The headless host's picture after these keys.
Picture headless_picture(const std::vector<KeyPress>& keys) {
  testing::ProgramHarness h;
  for (const KeyPress& k : keys) h.host.press(k);
  h.run();
  return h.host.last_picture;
}

std::vector<std::string> quiet_environment(const QuietDevices& quiet) {
  std::vector<std::string> env;
  for (const auto& [name, value] : quiet.options().environment)
    if (name != "TERM") env.push_back(name + "=" + value);
  env.emplace_back("PATH=/usr/bin:/bin");
  // Under the sanitizers: SDL's video and input drivers (X11, D-Bus) keep
  // allocations of their own to the end and are unloaded by then, so their
  // leaks cannot even be named; the program's own are checked in-process.
  env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  return env;
}

TEST(WindowProgram, WithoutATerminalTheWindowShowsTheTitleAndTheMenuPixelForPixel) {
  QuietDevices quiet;
  XvfbDisplay x;
  // No --window: standard input and output are no terminal, and a display is there.
  XvfbDisplay::Program program = x.start({"--no-history"}, quiet_environment(quiet));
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
  XvfbDisplay::Program program = x.start({"--window", "--no-history"}, quiet_environment(quiet));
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
