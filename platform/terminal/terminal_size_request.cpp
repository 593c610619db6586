// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The request is written straight to the terminal, as curses has nothing to
// say about window operations; the size is read back with TIOCGWINSZ,
// looked at every 10 ms of the wait.
#include "platform/terminal/terminal_size_request.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace orthix {
namespace {

constexpr int kPcRows = 25;
constexpr int kPcColumns = 80;

std::optional<std::pair<int, int>> terminal_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return std::pair<int, int>{size.ws_row, size.ws_col};
}

bool write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ask_for(std::pair<int, int> size) {
  return write_all("\x1b[8;" + std::to_string(size.first) + ";" + std::to_string(size.second) + "t");
}

}  // namespace

bool TerminalSizeRequest::grow(double seconds) {
  const std::optional<std::pair<int, int>> now = terminal_size();
  if (!now || (now->first >= kPcRows && now->second >= kPcColumns)) return false;
  const std::pair<int, int> wanted{std::max(now->first, kPcRows), std::max(now->second, kPcColumns)};
  if (!ask_for(wanted)) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const std::optional<std::pair<int, int>> size = terminal_size();
    if (size && size->first >= kPcRows && size->second >= kPcColumns) {
      before_ = now;
      grown_ = *size;
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void TerminalSizeRequest::put_back() {
  if (!before_) return;
  const std::pair<int, int> before = *before_;
  before_.reset();
  if (terminal_size() == grown_) ask_for(before);
}

}  // namespace orthix
