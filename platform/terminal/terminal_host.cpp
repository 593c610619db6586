// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal host puts its screen and its input under one wait: a key
// read sleeps until a key, the Esc delay's end, the next blink or the
// deadline, whichever comes first (the input's wait takes in the first two,
// the host sets the moment of the others), and a resize redraws at once. A burst of
// keys (a paste) is drawn once: a picture shown while more keys wait is held
// back until the program runs out of keys, waits, sounds or rings.
#include "platform/terminal/terminal_host.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <variant>

#include "platform/terminal/locale_charset.h"

namespace orthix {
namespace {

// How long a terminal asked to grow has to do it before the notice that it
// is too small is shown instead (a terminal that honours it takes a few
// hundredths of a second).
constexpr double kGrowWaitSeconds = 0.5;

}  // namespace

TerminalHost::TerminalHost(Speaker& speaker, Printer& printer, Voice& voice)
    : speaker_(speaker), printer_(printer), voice_(voice) {
  screen_.open();
  if (size_request_.grow(kGrowWaitSeconds)) screen_.resize();
  input_.start([this](const char* name) { return screen_.capability(name); },
               screen_.in_locale_set() ? single_byte_upper_half() : std::nullopt);
}

TerminalHost::~TerminalHost() { restore(); }

void TerminalHost::restore() {
  show_deferred();
  screen_.restore();
  size_request_.put_back();
}

void TerminalHost::present(const Picture& picture) {
  if (input_.keys_waiting()) {
    deferred_ = picture;
    return;
  }
  deferred_.reset();
  screen_.present(picture, now());
}

void TerminalHost::show_deferred() {
  if (!deferred_) return;
  screen_.present(*deferred_, now());
  deferred_.reset();
}

std::optional<KeyPress> TerminalHost::read_key(double deadline) {
  bool timed_out = false;
  for (;;) {
    if (!input_.keys_waiting()) {
      show_deferred();  // no key left: what the program drew last is on view before any wait
      screen_.keep_blinking(now());
    }
    if (timed_out) return std::nullopt;
    const TerminalInput::Arrival arrival = input_.next(std::min(deadline, screen_.next_blink(now())));
    if (const auto* key = std::get_if<KeyPress>(&arrival)) return *key;
    if (const auto* events = std::get_if<TerminalInput::Events>(&arrival)) {
      act_on(*events);
    } else {
      timed_out = now() >= deadline;
    }
  }
}

void TerminalHost::act_on(const TerminalInput::Events& events) {
  if (events.stop_signal != 0) {
    screen_.suspend();
    TerminalInput::stop_process(events.stop_signal);
    screen_.resume();  // drawn afresh, at the size the terminal has now
  } else if (events.continued) {
    screen_.resume();  // stopped from outside (SIGSTOP): the terminal may show anything now
  } else if (events.resized) {
    screen_.resize();
  }
}

double TerminalHost::now() { return clock_.now(); }

TimeOfDay TerminalHost::time_of_day() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 10'000'000)};
}

void TerminalHost::ring_bell() {
  show_deferred();
  screen_.ring_bell();
}

}  // namespace orthix
