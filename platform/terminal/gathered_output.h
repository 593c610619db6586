// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What curses sends the terminal, gathered in memory and written in one
// piece at the end of each update. Until the terminal has once been given
// back and taken again, curses writes out what it holds at every cursor
// move: a blink phase would go out in two writes, a picture in dozens.
// Curses writes to a stream of its own that stands for standard output:
// while gathering, that stream's descriptor is a file in memory; while
// passing through (the terminal's modes set or read through it), it is the
// terminal itself.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orthix {

class GatheredOutput {
 public:
  GatheredOutput() = default;
  ~GatheredOutput() { close(); }
  GatheredOutput(const GatheredOutput&) = delete;
  GatheredOutput& operator=(const GatheredOutput&) = delete;

  // The stream for curses, passing through to the terminal on standard
  // output until gather(); nullptr when no descriptor can be had.
  FILE* open();
  // Closes the stream (after curses has let it go).
  void close();

  // From now on what is written to the stream is held until send(); where no
  // file in memory can be had, it goes to the terminal as it comes.
  void gather();
  // Sends what is held and lets writes through to the terminal again.
  void pass_through();
  // Sends what is held in one write.
  void send();
  // Writes bytes of the program's own after what curses wrote.
  void write(std::string_view bytes) const;

 private:
  FILE* stream_ = nullptr;
  int stream_fd_ = -1;    // the stream's descriptor: the terminal, or memory_fd_ while gathering
  int terminal_fd_ = -1;  // a copy of standard output, to pass through again
  int memory_fd_ = -1;
  bool gathering_ = false;
  std::string held_;  // read back from memory_fd_ for the write
};

// Writes all of bytes to fd, again after an interruption; stops quietly when
// the terminal is gone.
void write_all(int fd, std::string_view bytes);

}  // namespace orthix
