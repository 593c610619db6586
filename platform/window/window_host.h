// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The host in a window of its own: the PC picture drawn pixel for pixel with
// SDL2 (opened at first need, so a terminal run never maps it), keys from
// the window, the clocks, and the real speaker, voice and printer it
// carries. Closing the window ends the program as a closed terminal does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "console/host.h"
#include "console/printer.h"
#include "console/speaker.h"
#include "console/voice.h"

namespace orthix {

class WindowHost : public Host {
 public:
  // The signals that end the program are blocked in every thread and taken
  // by one of the host's own, which hands each to the window's event queue,
  // so it ends the wait for keys. Call this before any thread is started.
  static void take_signals();

  // Opens the window; one line saying why when SDL2, a display or the fonts
  // cannot be had.
  static std::variant<std::unique_ptr<WindowHost>, std::string> open(Speaker& speaker, Printer& printer, Voice& voice);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Closes the window and lets SDL2 go. Safe to call more than once.
  void restore();

  void present(const Picture& picture) override;
  std::optional<KeyPress> read_key(double deadline) override;
  double now() override;
  // The window's own blink: the next phase change of what the picture shown
  // has blinking.
  double next_own_change(double now) override;
  TimeOfDay time_of_day() override;
  Speaker& speaker() override;
  Voice& voice() override;
  Printer& printer() override { return printer_; }
  void ring_bell() override;

  struct Window;  // the SDL2 side

 private:
  WindowHost(Speaker& speaker, Printer& printer, Voice& voice, std::unique_ptr<Window> window);

  std::unique_ptr<Window> window_;
  Speaker& speaker_;
  Printer& printer_;
  Voice& voice_;
};

}  // namespace orthix
