// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal under ncursesw for as long as the program has it: the
// terminal type checked before anything is touched, the terminal taken over
// and given back (for a stop too, and by the crash handlers), its colours and
// what it can write, and cells painted and sent, each update in one write.
// The only part of the program that talks to curses.
#pragma once

#include <memory>

#include "platform/terminal/model/cell_painter.h"
#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

class CursesSession {
 public:
  CursesSession();
  // Gives the terminal back, also when open failed half-way.
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  // Takes over the terminal on standard input and output: raw keys without
  // echo, the cursor hidden, the colours the terminal has. Throws
  // std::runtime_error when the terminal type cannot be used.
  void open();
  // Gives the terminal back: line mode and echo, the cursor visible in its
  // default style, the normal screen. Safe to call more than once.
  void restore();
  // Before the program stops (job control): the terminal given back as
  // restore() does, for the time being.
  void suspend();
  // The program goes on: the terminal taken again; true when it was, and the
  // caller then draws the whole picture afresh.
  bool resume();

  // The string the terminal's description gives for a capability (the key
  // sequences among them); nullptr when it has none. Only while open.
  const char* capability(const char* name) const;
  // Whether the picture is drawn in the locale's own set, not UTF-8.
  bool in_locale_set() const;
  const TerminalColours& colours() const;
  const CharacterReach& reach() const;

  struct Size {
    int rows = 0;
    int columns = 0;
  };
  // The terminal's size now, curses' screen made that size.
  Size measure();
  // What the terminal shows is not known any more: the next update draws
  // every cell it is given.
  void forget_shown();
  // Paints one cell of the next update (row and column from 0).
  void paint(int row, int column, const PaintedCell& cell);
  // The cursor as the frame has it, and the update sent in one write.
  void send_update(const TerminalFrame& frame);
  // The terminal's bell, while the terminal is the program's.
  void ring_bell();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orthix
