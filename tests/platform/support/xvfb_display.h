// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A virtual X display of the test's own, and the built program's window on
// it, looked at and driven as a user would through the X server:
//
//   XvfbDisplay x;                              // Xvfb on a free display number
//   XvfbDisplay::Program p = x.start({"--window"}, environment);
//   ASSERT_TRUE(x.wait_for_window(10));
//   x.type_key("space");                        // through XTest
//   XvfbDisplay::Image shot = x.window_image(); // read back from the server
//   x.close_window(); p.wait_exit(10);          // as a window manager's close
//
// The server has no window manager unless a test starts one
// (start_window_manager: openbox), as full screen needs.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Display = struct _XDisplay;

namespace orthix::testing {

class TemporaryFolder;

class XvfbDisplay {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
  };

  // The built program, started without a terminal (standard input and
  // output are /dev/null) on this display.
  class Program {
   public:
    explicit Program(pid_t pid) : pid_(pid) {}
    ~Program();
    Program(Program&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    pid_t pid() const { return pid_; }
    // The exit status (128 + signal when killed); -1 if it has not ended in time.
    int wait_exit(double seconds);

   private:
    pid_t pid_;
  };

  explicit XvfbDisplay(int width = 1280, int height = 1024);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  std::string name() const { return ":" + std::to_string(number_); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Starts openbox on the display and waits until it manages windows; false
  // when it did not come up in time.
  bool start_window_manager(double seconds);

  // The program with its arguments; environment as NAME=VALUE, DISPLAY added.
  Program start(const std::vector<std::string>& arguments, std::vector<std::string> environment) const;
  // The same for another program (a benchmark's peer).
  Program start_program(const std::string& program, const std::vector<std::string>& arguments,
                        std::vector<std::string> environment) const;

  // Waits for the program's window (titled ORTHIX unless another title is
  // given) to be mapped, at the top or inside a window manager's frame. The
  // waits look at least once, so a wait of 0 is one look.
  bool wait_for_window(double seconds, const std::string& title = "ORTHIX");
  // Waits until the condition on the window's image holds.
  bool wait_for_image(const std::function<bool(const Image&)>& condition, double seconds);
  Image window_image();
  // The window's size as the server has it now.
  std::pair<int, int> window_size();
  // A key by its X keysym name ("space", "Return", "Down", "a"), with the
  // modifiers' keysyms ("Control_L", "Alt_L", "Shift_L") held around it.
  void type_key(const std::string& key, const std::vector<std::string>& modifiers = {});
  void type_text(const std::string& ascii);
  void resize_window(int width, int height);
  // WM_DELETE_WINDOW, as the close button of a window manager sends it.
  void close_window();

 private:
  pid_t server_ = -1;
  pid_t window_manager_ = -1;
  std::unique_ptr<TemporaryFolder> window_manager_home_;
  int number_ = -1;
  int width_ = 0;
  int height_ = 0;
  Display* display_ = nullptr;
  unsigned long window_ = 0;
  std::string title_ = "ORTHIX";
};

}  // namespace orthix::testing
