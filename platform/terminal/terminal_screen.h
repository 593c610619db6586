// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The output side of the terminal host: each PC picture drawn as a frame on
// the curses session, only the runs of cells that changed painted, and the
// blinking cells kept blinking.
#pragma once

#include <vector>

#include "console/picture.h"
#include "platform/terminal/curses_session.h"
#include "platform/terminal/model/frame_diff.h"
#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

class TerminalScreen {
 public:
  TerminalScreen() = default;
  // Gives the terminal back, also when open failed half-way.
  ~TerminalScreen() { restore(); }
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Takes over the terminal on standard input and output: raw keys without
  // echo, the cursor hidden, the colours the terminal has. Throws
  // std::runtime_error when the terminal type cannot be used.
  void open();
  // Gives the terminal back: line mode and echo, the cursor visible in its
  // default style, the normal screen. Safe to call more than once.
  void restore() { session_.restore(); }

  // The string the terminal's description gives for a capability (the key
  // sequences among them); nullptr when it has none. Only while open.
  const char* capability(const char* name) const { return session_.capability(name); }
  // Whether the picture is drawn in the locale's own set, not UTF-8 (a
  // locale such as Latin-1): its terminal then sends typed text in that set.
  bool in_locale_set() const { return session_.in_locale_set(); }

  // Shows the picture at moment now (the host's clock), in the blink phase
  // of that moment; the same picture in the same phase sends nothing.
  void present(const Picture& picture, double now);
  // Redraws the blinking cells when their phase has changed by now.
  void keep_blinking(double now);
  // The next moment the blinking cells change phase; kForever without any.
  double next_blink(double now) const;
  // The terminal's size has changed: lays the picture out afresh and draws
  // all of it.
  void resize();
  // Before the program stops (job control): the terminal given back as
  // restore() does, for the time being.
  void suspend() { session_.suspend(); }
  // The program goes on: the terminal taken again and the picture redrawn.
  void resume();
  // The terminal's bell, while the terminal is the program's.
  void ring_bell() { session_.ring_bell(); }

 private:
  void measure();
  void render();
  void render_blink_phase();
  void paint(const std::vector<FrameRun>& runs);

  CursesSession session_;
  Picture picture_{};
  bool have_picture_ = false;
  TerminalFrame shown_;    // what the terminal shows
  bool blinking_ = false;  // the picture has blinking cells
  bool blink_on_ = true;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace orthix
