// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The input side of the terminal host: the bytes the terminal sends, held
// until they make a key (an Esc alone waits kEscapeDelay for the rest of a
// sequence), decoded into PC key presses; and the host's signals, which are
// let through only while it waits for the terminal, so each ends that wait.
#pragma once

#include <csignal>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "console/key_press.h"
#include "platform/terminal/model/key_decoder.h"
#include "platform/terminal/monotonic_clock.h"

namespace orthix {

class TerminalInput {
 public:
  // Every signal whose default action ends the process (but the crash
  // signals and SIGPIPE), the job-control stops, SIGCONT and SIGWINCH get
  // handlers that only set a flag, and are blocked except while the input
  // waits for the terminal, so they arrive there. Call this before any
  // thread is started (threads inherit the mask and so never take them).
  static void take_signals();
  // Stops the process with a stop signal's own default action, as the user
  // (or the shell) asked; returns once the process is continued.
  static void stop_process(int signal_number);
  // An ending signal that came while the host's signals were blocked (after
  // the input's last wait), taken so that it is not acted on again; 0 when
  // none came.
  static int take_ending_signal();

  // Byte times are read on the clock given, the host's.
  explicit TerminalInput(const MonotonicClock& clock) : clock_(clock) {}

  // What the terminal's description calls a capability: the string, or
  // nullptr when it has none.
  using Capabilities = std::function<const char*(const char* name)>;
  // Starts reading: the key sequences the terminal's description names are
  // taken before the built-in ones, and the wait lets the host's signals in.
  // Typed text is read in the one-byte set given (the locale's), else as UTF-8.
  void start(const Capabilities& capability, const std::optional<UpperHalf>& upper_half);

  // Whether keys are decoded and not yet taken.
  bool keys_waiting() const { return !keys_.empty(); }

  // What a wait brought beside bytes.
  struct Events {
    bool resized = false;    // the terminal's size has changed
    int stop_signal = 0;     // a stop was asked for (SIGTSTP, SIGTTIN, SIGTTOU)
    bool continued = false;  // the process went on after a stop (SIGCONT)
    bool any() const { return resized || stop_signal != 0 || continued; }
  };
  // The moment given was reached with no key.
  struct TimedOut {};
  using Arrival = std::variant<KeyPress, Events, TimedOut>;

  // The next key, waited for until the moment until on the clock: a key
  // already decoded comes at once; bytes that make no key yet are decoded as
  // they stand once they have waited the Esc delay (an Esc alone is the Esc
  // key). A wait that a resize, a stop or a continue ends brings that event;
  // the moment reached (after the terminal has been looked at once) a
  // time-out. A signal asking the program to end throws ProgramExit, as
  // does a terminal that has gone.
  Arrival next(double until);

 private:
  std::optional<KeyPress> take_key();
  // Whether bytes that make no key yet have waited the Esc delay by now.
  bool pause_ended(double now) const;
  // When the bytes held have waited the Esc delay; kForever when none are.
  double pause_end() const;
  // Waits up to the given seconds (infinite: no limit) for the terminal or a
  // signal, and takes in what came: bytes are held and decoded.
  Events wait(double seconds);
  void decode(bool paused);
  void read_terminal();

  const MonotonicClock& clock_;
  sigset_t wait_mask_{};  // the signal mask while waiting: the host's signals let through
  KeyDecoder decoder_;
  std::string pending_;  // bytes not yet decoded
  double last_byte_at_ = 0;
  std::deque<KeyPress> keys_;
};

}  // namespace orthix
