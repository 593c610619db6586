// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The real host: the PC picture drawn in the user's terminal, keys read from
// it, the bell, the clocks, and the real speaker and printer it carries.
// Takes the terminal over on construction and gives it back as it found it
// on every way out.
#pragma once

#include <optional>

#include "console/host.h"
#include "console/printer.h"
#include "console/speaker.h"
#include "console/voice.h"
#include "platform/terminal/fatal_signal_restore.h"
#include "platform/terminal/monotonic_clock.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_size_request.h"

namespace orthix {

class TerminalHost : public Host {
 public:
  // The host's signals get handlers that only set a flag, and are blocked
  // except while the host waits for the terminal (see TerminalInput); the
  // crash signals give the terminal back before they end the process (see
  // fatal_signal_restore). Call this before any thread is started.
  static void take_signals() {
    TerminalInput::take_signals();
    take_crash_signals();
  }

  // Takes over the terminal on standard input and output, asking one
  // smaller than the PC screen to grow first. Throws std::runtime_error
  // when the terminal type is unknown.
  TerminalHost(Speaker& speaker, Printer& printer, Voice& voice);
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Gives the terminal back: line mode and echo, the cursor visible in its
  // default style, the normal screen, the size it had. Safe to call more
  // than once.
  void restore();

  void present(const Picture& picture) override;
  std::optional<KeyPress> read_key(double deadline) override;
  double now() override;
  TimeOfDay time_of_day() override;
  // What was drawn is on view before a tone starts.
  Speaker& speaker() override {
    show_deferred();
    return speaker_;
  }
  // What was drawn is on view before a word is said.
  Voice& voice() override {
    show_deferred();
    return voice_;
  }
  Printer& printer() override { return printer_; }
  void ring_bell() override;

 private:
  // Draws the picture held back while keys were waiting, if any.
  void show_deferred();
  // A stop, a continue or a resize, as the input's wait brought it.
  void act_on(const TerminalInput::Events& events);

  MonotonicClock clock_;
  TerminalScreen screen_;
  TerminalSizeRequest size_request_;
  TerminalInput input_{clock_};
  Speaker& speaker_;
  Printer& printer_;
  Voice& voice_;
  // A picture not drawn because more keys were already waiting: the next
  // one replaces it at once, unless the program waits first.
  std::optional<Picture> deferred_;
};

}  // namespace orthix
