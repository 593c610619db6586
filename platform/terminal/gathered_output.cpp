// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A memory file (memfd) is put in place of the stream's descriptor with
// dup2 for as long as writes are gathered; the descriptor itself never
// changes, so curses goes on writing to the same one.
#include "platform/terminal/gathered_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace orthix {

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to say to it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

FILE* GatheredOutput::open() {
  close();
  stream_fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  terminal_fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (stream_fd_ >= 0) stream_ = fdopen(stream_fd_, "w");
  if (stream_ == nullptr) {
    close();
    return nullptr;
  }
  memory_fd_ = memfd_create("orthix-update", MFD_CLOEXEC);
  return stream_;
}

void GatheredOutput::close() {
  if (stream_ != nullptr) {
    pass_through();
    std::fclose(stream_);  // closes stream_fd_
  } else if (stream_fd_ >= 0) {
    ::close(stream_fd_);
  }
  for (int* fd : {&terminal_fd_, &memory_fd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  stream_ = nullptr;
  stream_fd_ = -1;
  gathering_ = false;
}

void GatheredOutput::gather() {
  if (gathering_ || memory_fd_ < 0 || stream_fd_ < 0) return;
  gathering_ = dup2(memory_fd_, stream_fd_) == stream_fd_;
}

void GatheredOutput::pass_through() {
  if (!gathering_) return;
  send();
  gathering_ = false;
  if (dup2(terminal_fd_, stream_fd_) != stream_fd_) {
    // The stream cannot reach the terminal again: writes to it are dropped
    // rather than gathered for ever.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      dup2(nowhere, stream_fd_);
      ::close(nowhere);
    }
  }
}

void GatheredOutput::send() {
  if (!gathering_) return;
  const off_t length = lseek(memory_fd_, 0, SEEK_CUR);
  if (length <= 0) return;
  held_.resize(static_cast<std::size_t>(length));
  std::size_t read = 0;
  while (read < held_.size()) {
    const ssize_t n = pread(memory_fd_, held_.data() + read, held_.size() - read, static_cast<off_t>(read));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    read += static_cast<std::size_t>(n);
  }
  lseek(memory_fd_, 0, SEEK_SET);
  write_all(STDOUT_FILENO, std::string_view(held_).substr(0, read));
}

void GatheredOutput::write(std::string_view bytes) const {
  write_all(stream_fd_ >= 0 ? stream_fd_ : STDOUT_FILENO, bytes);
}

}  // namespace orthix
