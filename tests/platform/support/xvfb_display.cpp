// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Xvfb picks its own free display number (-displayfd) and says it on a pipe;
// the window is found by its title among the root's children, its pixels
// read with XGetImage, keys pressed with XTest.
#include "tests/platform/support/xvfb_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/platform/support/temporary_folder.h"

extern char** environ;

namespace orthix::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Standard input and output are /dev/null; keep_fd, when given, becomes
// descriptor 3; quiet sends standard error to /dev/null as well.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keep_fd, bool quiet) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// The window with the title and mapped, at or under `parent`; 0 when none is.
Window find_titled(Display* display, Window parent, const std::string& wanted) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* title = nullptr;
    XWindowAttributes a{};
    if (XFetchName(display, children[i], &title) != 0 && title != nullptr) {
      const bool ours = wanted == title;
      XFree(title);
      if (ours && XGetWindowAttributes(display, children[i], &a) != 0 && a.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (found == 0) found = find_titled(display, children[i], wanted);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

XvfbDisplay::Program::~Program() {
  if (pid_ > 0 && wait_exit(0) == -1) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

int XvfbDisplay::Program::wait_exit(double seconds) {
  if (pid_ <= 0) return -1;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

XvfbDisplay::XvfbDisplay(int width, int height) : width_(width), height_(height) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                  {"PATH=/usr/bin:/bin"}, fds[1], true);
  close(fds[1]);
  std::string said;
  pollfd p{fds[0], POLLIN, 0};
  while (said.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1) break;
    said += c;
  }
  close(fds[0]);
  if (said.empty()) throw std::runtime_error("Xvfb did not start (install xvfb)");
  number_ = std::stoi(said);
  // A window looked at may be gone by the time the request arrives (the
  // program makes and drops windows of its own while it starts): that is an
  // answer of nothing, not the end of the test process.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  display_ = XOpenDisplay(name().c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + name());
}

XvfbDisplay::~XvfbDisplay() {
  stop(window_manager_);
  if (display_ != nullptr) XCloseDisplay(display_);
  stop(server_);
}

bool XvfbDisplay::start_window_manager(double seconds) {
  // A home of its own, so no user's settings are read and nothing is left.
  window_manager_home_ = std::make_unique<TemporaryFolder>("orthix-wm");
  window_manager_ = spawn({"/usr/bin/openbox"},
                          {"PATH=/usr/bin:/bin", "DISPLAY=" + name(), "HOME=" + window_manager_home_->path().string()},
                          -1, true);
  // A window manager that follows the desktop rules says so on the root.
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool said = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, AnyPropertyType,
                                         &type, &format, &items, &after, &data) == Success &&
                      items == 1;
    if (data != nullptr) XFree(data);
    if (said) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

XvfbDisplay::Program XvfbDisplay::start(const std::vector<std::string>& arguments,
                                        std::vector<std::string> environment) const {
  return start_program(ORTHIX_BINARY, arguments, std::move(environment));
}

XvfbDisplay::Program XvfbDisplay::start_program(const std::string& program, const std::vector<std::string>& arguments,
                                                std::vector<std::string> environment) const {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  environment.push_back("DISPLAY=" + name());
  return Program(spawn(argv, environment, -1, false));
}

bool XvfbDisplay::wait_for_window(double seconds, const std::string& title) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  title_ = title;
  for (;;) {
    window_ = find_titled(display_, DefaultRootWindow(display_), title);
    if (window_ != 0) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(seconds > 0.1 ? 20 : 1));
  }
}

std::pair<int, int> XvfbDisplay::window_size() {
  XWindowAttributes a{};
  if (XGetWindowAttributes(display_, window_, &a) == 0) return {0, 0};
  return {a.width, a.height};
}

XvfbDisplay::Image XvfbDisplay::window_image() {
  XWindowAttributes a{};
  // SDL may make its window afresh for the renderer it chose: a window gone
  // is looked for again by its title.
  if (XGetWindowAttributes(display_, window_, &a) == 0 || a.map_state != IsViewable) {
    window_ = find_titled(display_, DefaultRootWindow(display_), title_);
    if (window_ == 0 || XGetWindowAttributes(display_, window_, &a) == 0) return Image{};
  }
  Image image;
  XImage* x = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                        AllPlanes, ZPixmap);
  if (x == nullptr) return image;
  image.width = a.width;
  image.height = a.height;
  image.rgb.resize(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int xx = 0; xx < a.width; ++xx)
      image.rgb[static_cast<std::size_t>(y * a.width + xx)] = static_cast<std::uint32_t>(XGetPixel(x, xx, y) &
                                                                                         0xFFFFFF);
  XDestroyImage(x);
  return image;
}

bool XvfbDisplay::wait_for_image(const std::function<bool(const Image&)>& condition, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (condition(window_image())) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(seconds > 0.1 ? 20 : 1));
  }
}

void XvfbDisplay::type_key(const std::string& key, const std::vector<std::string>& modifiers) {
  auto code = [&](const std::string& name) { return XKeysymToKeycode(display_, XStringToKeysym(name.c_str())); };
  // The window has the keyboard without a window manager once it is focused.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  for (const auto& m : modifiers) XTestFakeKeyEvent(display_, code(m), True, 0);
  XTestFakeKeyEvent(display_, code(key), True, 0);
  XTestFakeKeyEvent(display_, code(key), False, 0);
  for (const auto& m : modifiers) XTestFakeKeyEvent(display_, code(m), False, 0);
  XSync(display_, False);
}

void XvfbDisplay::type_text(const std::string& ascii) {
  for (char c : ascii) {
    if (c == ' ') {
      type_key("space");
    } else if (c == '\r') {
      type_key("Return");
    } else if (c >= 'A' && c <= 'Z') {
      type_key(std::string(1, static_cast<char>(c - 'A' + 'a')), {"Shift_L"});
    } else {
      type_key(std::string(1, c));
    }
  }
}

void XvfbDisplay::resize_window(int width, int height) {
  // At the corner, so the whole window stays on the screen to be read back.
  XMoveResizeWindow(display_, window_, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void XvfbDisplay::close_window() {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window_, False, NoEventMask, &e);
  XSync(display_, False);
}

}  // namespace orthix::testing
