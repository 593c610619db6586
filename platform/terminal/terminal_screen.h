// The output side of the terminal host: takes the terminal over with
// ncursesw and gives it back, chooses the colour pairs, and draws each PC
// picture as a frame, sending only the runs of cells that changed and
// keeping blinking cells blinking. The only part of the program that talks
// to curses.
#pragma once

#include <memory>

#include "console/picture.h"

namespace orthix {

class TerminalScreen {
 public:
  TerminalScreen();
  // Gives the terminal back, also when open failed half-way.
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Takes over the terminal on standard input and output: raw keys without
  // echo, the cursor hidden, the colours the terminal has. Throws
  // std::runtime_error when the terminal type cannot be used.
  void open();
  // Gives the terminal back: line mode and echo, the cursor visible in its
  // default style, the normal screen. Safe to call more than once.
  void restore();

  // The string the terminal's description gives for a capability (the key
  // sequences among them); nullptr when it has none. Only while open.
  const char* capability(const char* name) const;
  // Whether the picture is drawn in the locale's own set, not UTF-8 (a
  // locale such as Latin-1): its terminal then sends typed text in that set.
  bool in_locale_set() const;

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
  void suspend();
  // The program goes on: the terminal taken again and the picture redrawn.
  void resume();
  // The terminal's bell, while the terminal is the program's.
  void ring_bell();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orthix
