// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The window's expected images, the headless runs they come from, and the
// program's surroundings on the display (see window_look.h).
#include "tests/platform/support/window_look.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "platform/window/letterbox.h"
#include "platform/window/text_mode_font.h"
#include "record/answer_log.h"
#include "record/program_record.h"

namespace orthix::testing {

// Loaded on the first call. A throw leaves the static unset, so the next call tries again.
const TextModeFont& window_font() {
  static const TextModeFont loaded = [] {
    auto f = load_text_mode_font();
    if (const auto* problem = std::get_if<std::string>(&f)) throw std::runtime_error(*problem);
    return std::get<TextModeFont>(f);
  }();
  return loaded;
}

// The frame is scaled as colour numbers and turned into RGB only while copying, so no blended
// colours arise. Pixels outside the letterbox's rectangle keep the initial 0, which is black. Rows
// follow each other without padding, the layout window_image() gives, so the two vectors can be
// compared directly.
std::vector<std::uint32_t> expected_pixels(const Picture& picture, BlinkPhases phases, int width, int height) {
  TextModeFrame frame;
  render_text_mode(picture, window_font(), phases, frame);
  const PixelRect rect = letterbox(width, height);
  const std::vector<std::uint8_t> scaled = scale_nearest(frame, kFrameWidth, kFrameHeight, rect.width, rect.height);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x)
      out[static_cast<std::size_t>((rect.y + y) * width + rect.x + x)] =
          kPcRgb[scaled[static_cast<std::size_t>(y * rect.width + x)]];
  return out;
}

// The size alone tells whether images_ is still right, as picture_ stays the same after
// construction. Both blink phases on comes first, so that image has index 0. If only the cursor
// blinks, the two passes with characters off repeat earlier images and are dropped, leaving two.
void WindowLook::work_out(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  images_.clear();
  for (bool characters : {true, false}) {
    for (bool cursor : {true, false}) {
      std::vector<std::uint32_t> image = expected_pixels(picture_, BlinkPhases{characters, cursor}, width, height);
      if (std::find(images_.begin(), images_.end(), image) == images_.end()) images_.push_back(std::move(image));
    }
  }
}

// An image without pixels, as window_image() returns for a window that is gone, is answered before
// work_out(), so it does not throw away the images kept for the real size. An index is comparable
// only between images of one size, because which phases coincide may depend on the scaling.
std::optional<std::size_t> WindowLook::phase_shown(const XvfbDisplay::Image& image) {
  if (image.width <= 0 || image.height <= 0) return std::nullopt;
  work_out(image.width, image.height);
  for (std::size_t i = 0; i < images_.size(); ++i)
    if (images_[i] == image.rgb) return i;
  return std::nullopt;
}

std::size_t WindowLook::looks(const XvfbDisplay::Image& image) {
  work_out(image.width, image.height);
  return images_.size();
}

// The cast keeps bytes from 0x80 up positive. A letter of two UTF-8 bytes becomes two key presses.
std::vector<KeyPress> keys_typed(std::string_view text) {
  std::vector<KeyPress> keys;
  for (const char c : text) keys.push_back(KeyPress::character(static_cast<std::uint8_t>(c)));
  return keys;
}

// All keys are queued before the program starts. The run ends when it asks for a key beyond the
// last one or exits by itself. Both arrive as exceptions and count as normal ends, while any other
// exception reaches the test.
HeadlessRun headless_run(const std::vector<KeyPress>& keys, const std::optional<OwnWordList>& words) {
  RecordingHost host;
  Console console(host);
  ProgramRecord record;
  record.words.own = words;
  NoAnswerLog no_history;
  for (const KeyPress& k : keys) host.press(k);
  try {
    run_program(console, record, no_history);
  } catch (const HeadlessHost::OutOfKeys&) {
  } catch (const ProgramExit&) {
  }
  return HeadlessRun{std::move(host.shown), host.last_picture};
}

// The started program gets exactly this list and inherits nothing from the test process, which is
// why PATH and the sanitizer settings are put in by hand. DISPLAY is added later by
// XvfbDisplay::start_program().
std::vector<std::string> window_environment(const QuietDevices& quiet) {
  std::vector<std::string> env;
  for (const auto& [name, value] : quiet.options().environment)
    if (name != "TERM") env.push_back(name + "=" + value);
  env.emplace_back("PATH=/usr/bin:/bin");
  // Under the sanitizers, their settings as the suite has them, and what
  // the leak check is to overlook in the libraries SDL opens.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  env.push_back(std::string("LSAN_OPTIONS=suppressions=") + ORTHIX_SOURCE_DIR +
                "/tests/platform/lsan_suppressions.txt");
  return env;
}

}  // namespace orthix::testing
