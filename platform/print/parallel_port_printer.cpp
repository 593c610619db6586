// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The first parallel port as the printer: the lp driver's status register
// gives readiness, and the printout is written without blocking so that a
// printer which stops taking bytes cannot hang the program.
#include "platform/print/parallel_port_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace orthix {

namespace {

constexpr int kNotBusy = 0x80;
constexpr int kPaperEnd = 0x20;
constexpr int kSelected = 0x10;
constexpr int kNoError = 0x08;
// How long to rest before trying again when the printer takes nothing.
constexpr auto kRetryPause = std::chrono::milliseconds(20);

}  // namespace

int port_status_byte(int status_register) {
  const int r = status_register & 0xFF;
  const bool ready = (r & kNotBusy) && !(r & kPaperEnd) && (r & kSelected) && (r & kNoError);
  return ready ? kPrinterReady : r;
}

std::unique_ptr<ParallelPortPrinter> ParallelPortPrinter::open(const std::string& path, double give_up_seconds) {
  // Without blocking the lp driver opens even when the printer is off line,
  // so that its status can still be read.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::unique_ptr<ParallelPortPrinter>(new ParallelPortPrinter(fd, give_up_seconds));
}

ParallelPortPrinter::~ParallelPortPrinter() { ::close(fd_); }

int ParallelPortPrinter::status() {
  int status_register = 0;
  if (ioctl(fd_, LPGETSTATUS, &status_register) < 0) return 0;
  return port_status_byte(status_register);
}

bool ParallelPortPrinter::print(std::string_view printout) {
  using Clock = std::chrono::steady_clock;
  const auto give_up = std::chrono::duration<double>(give_up_seconds_);
  std::string_view rest = printout;
  auto last_progress = Clock::now();
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
      last_progress = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Any fault but a full printer ends the printout here.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
    if (Clock::now() - last_progress >= give_up) break;
    std::this_thread::sleep_for(kRetryPause);
  }
  return rest.empty();
}

}  // namespace orthix
