// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Keys are read from the terminal with ppoll() and decoded here, so the Esc
// delay, resizes and signals are all under one wait.
#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>

#include "console/host.h"
#include "console/program_exit.h"

namespace orthix {
namespace {

// The signals whose default action ends the process, beside the crash
// signals (fatal_signal_restore) and SIGPIPE (ignored: a failed write), and
// the real-time signals from SIGRTMIN on; each ends the program through the
// way out with 128 + its number.
constexpr std::array<int, 14> kEndingSignals = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM,
                                                SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT, SIGXCPU, SIGXFSZ};
// Job control: a stop gives the terminal back until the program goes on.
constexpr std::array<int, 3> kStopSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

// Every signal the input takes: the ending ones, the stops, SIGCONT and SIGWINCH.
template <typename Each>
void for_each_host_signal(Each each) {
  for (int s : kEndingSignals) each(s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) each(s);
  for (int s : kStopSignals) each(s);
  each(SIGCONT);
  each(SIGWINCH);
}

bool is_stop_signal(int s) { return s == SIGTSTP || s == SIGTTIN || s == SIGTTOU; }

sigset_t host_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for_each_host_signal([&](int s) { sigaddset(&set, s); });
  return set;
}

// Set by the handlers, read by the input after its wait: the first signal
// asking the program to end, the last stop asked for, whether the program
// was continued and whether the terminal's size changed.
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_stop_signal = 0;
volatile std::sig_atomic_t g_continued = 0;
volatile std::sig_atomic_t g_resized = 0;

extern "C" void note_signal(int signal_number) {
  if (signal_number == SIGWINCH) {
    g_resized = 1;
  } else if (signal_number == SIGCONT) {
    g_continued = 1;
  } else if (is_stop_signal(signal_number)) {
    g_stop_signal = signal_number;
  } else if (g_end_signal == 0) {
    g_end_signal = signal_number;
  }
}

void install_handler(int s) {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  sigaction(s, &action, nullptr);
}

// The key names of terminfo and the PC keys they stand for; the Ctrl forms
// (kLFT5 ...) are extended names whose numbers differ between entries, so
// they are looked up by name.
struct NamedKey {
  const char* name;
  KeyPress key;
};
// clang-format off
constexpr std::array<NamedKey, 29> kNamedKeys = {{
    {"kcuu1", KeyPress::special(scan::up)},         {"kcud1", KeyPress::special(scan::down)},
    {"kcub1", KeyPress::special(scan::left)},       {"kcuf1", KeyPress::special(scan::right)},
    {"khome", KeyPress::special(scan::home)},       {"kend", KeyPress::special(scan::end)},
    {"kpp", KeyPress::special(scan::page_up)},      {"knp", KeyPress::special(scan::page_down)},
    {"kich1", KeyPress::special(scan::insert)},     {"kdch1", KeyPress::special(scan::del)},
    {"kcbt", KeyPress::special(scan::shift_tab)},   {"kf1", KeyPress::special(scan::f1)},
    {"kf2", KeyPress::special(scan::f1 + 1)},       {"kf3", KeyPress::special(scan::f1 + 2)},
    {"kf4", KeyPress::special(scan::f1 + 3)},       {"kf5", KeyPress::special(scan::f1 + 4)},
    {"kf6", KeyPress::special(scan::f1 + 5)},       {"kf7", KeyPress::special(scan::f1 + 6)},
    {"kf8", KeyPress::special(scan::f1 + 7)},       {"kf9", KeyPress::special(scan::f1 + 8)},
    {"kf10", KeyPress::special(scan::f10)},         {"kf11", KeyPress::special(scan::f11)},
    {"kf12", KeyPress::special(scan::f12)},         {"kLFT5", KeyPress::special(scan::ctrl_left)},
    {"kRIT5", KeyPress::special(scan::ctrl_right)}, {"kEND5", KeyPress::special(scan::ctrl_end)},
    {"kHOM5", KeyPress::special(scan::ctrl_home)},  {"kPRV5", KeyPress::special(scan::ctrl_page_up)},
    {"kNXT5", KeyPress::special(scan::ctrl_page_down)},
}};
// clang-format on

}  // namespace

void TerminalInput::take_signals() {
  for_each_host_signal(install_handler);
  const sigset_t set = host_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void TerminalInput::stop_process(int signal_number) {
  // The stop's default action, let through for this thread alone; the
  // process goes on after it when SIGCONT comes.
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  raise(signal_number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  pthread_sigmask(SIG_BLOCK, &only, nullptr);
  install_handler(signal_number);
  // A process group with no parent shell in its session (a program started
  // straight in a terminal window) has its job-control stops discarded; the
  // stop was asked for all the same, so it is kept with SIGSTOP. Then the
  // SIGCONT that ended the stop is pending: the caller's redraw answers it.
  sigset_t cont;
  sigemptyset(&cont);
  sigaddset(&cont, SIGCONT);
  sigset_t pending;
  sigpending(&pending);
  if (sigismember(&pending, SIGCONT) == 0) raise(SIGSTOP);
  const timespec no_wait{};
  sigtimedwait(&cont, nullptr, &no_wait);
  g_continued = 0;
}

int TerminalInput::take_ending_signal() {
  sigset_t ending = host_signal_set();
  for (const int s : {SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT, SIGWINCH}) sigdelset(&ending, s);
  const timespec no_wait{};
  const int taken = sigtimedwait(&ending, nullptr, &no_wait);
  return taken > 0 ? taken : 0;
}

void TerminalInput::start(const Capabilities& capability, const std::optional<UpperHalf>& upper_half) {
  for (const NamedKey& k : kNamedKeys) {
    const char* s = capability(k.name);
    if (s != nullptr && s[0] == '\x1b' && s[1] != '\0') decoder_.define(s, k.key);
  }
  if (upper_half) decoder_.use_single_byte_set(*upper_half);
  pthread_sigmask(SIG_SETMASK, nullptr, &wait_mask_);
  for_each_host_signal([this](int s) { sigdelset(&wait_mask_, s); });
}

std::optional<KeyPress> TerminalInput::take_key() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress k = keys_.front();
  keys_.pop_front();
  return k;
}

TerminalInput::Arrival TerminalInput::next(double until) {
  bool looked = false;
  for (;;) {
    if (const std::optional<KeyPress> key = take_key()) return *key;
    const double t = clock_.now();
    if (pause_ended(t)) {
      decode(true);  // nothing is unfinished any more: every byte held is decoded
      continue;
    }
    if (looked && t >= until) return TimedOut{};
    const Events events = wait(std::max(0.0, std::min(until, pause_end()) - t));
    looked = true;
    if (events.any()) return events;
  }
}

bool TerminalInput::pause_ended(double now) const { return !pending_.empty() && now >= last_byte_at_ + kEscapeDelay; }

double TerminalInput::pause_end() const { return pending_.empty() ? kForever : last_byte_at_ + kEscapeDelay; }

void TerminalInput::decode(bool paused) {
  while (!pending_.empty()) {
    const DecodedKey d = decoder_.decode(pending_, paused);
    if (d.status == DecodedKey::Status::partial) return;
    if (d.status == DecodedKey::Status::complete) keys_.push_back(d.key);
    pending_.erase(0, d.length);
  }
}

// Reads what the terminal has sent; end of input or an error means the
// terminal has gone, which ends the program as a hang-up does.
void TerminalInput::read_terminal() {
  char buffer[4096];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) throw ProgramExit{128 + SIGHUP};
  pending_.append(buffer, static_cast<std::size_t>(n));
  last_byte_at_ = clock_.now();
  decode(false);
}

TerminalInput::Events TerminalInput::wait(double seconds) {
  timespec timeout{};
  if (std::isfinite(seconds)) {
    timeout.tv_sec = static_cast<time_t>(seconds);
    timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
  }
  // The host's signals are blocked except during this wait, so each one
  // ends it and is acted on at once.
  pollfd terminal{STDIN_FILENO, POLLIN, 0};
  const int ready = ppoll(&terminal, 1, std::isfinite(seconds) ? &timeout : nullptr, &wait_mask_);
  Events events;
  if (ready < 0) {
    if (errno != EINTR) throw ProgramExit{128 + SIGHUP};
    if (g_end_signal != 0) throw ProgramExit{128 + g_end_signal};
    events.stop_signal = g_stop_signal;
    events.continued = g_continued != 0;
    events.resized = g_resized != 0;
    g_stop_signal = 0;
    g_continued = 0;
    g_resized = 0;
    return events;
  }
  if (terminal.revents != 0) read_terminal();
  return events;
}

}  // namespace orthix
