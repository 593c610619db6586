// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The crash handlers read only what was stored before they were armed; the
// armed flag is written last and read first, so a handler never sees half a
// reset.
#include "platform/terminal/fatal_signal_restore.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace orthix {
namespace {

constexpr std::array<int, 7> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// The handlers' own stack: 64 KiB is more than they use.
alignas(16) char g_alternate_stack[64 * 1024];

termios g_modes{};
bool g_have_modes = false;
char g_reset[kLongestCrashReset];
std::size_t g_reset_length = 0;
std::atomic<bool> g_armed{false};

extern "C" void give_back_and_die(int signal_number) {
  if (g_armed.exchange(false)) {
    for (std::size_t done = 0; done < g_reset_length;) {
      const ssize_t n = ::write(STDOUT_FILENO, g_reset + done, g_reset_length - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (g_have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_modes);
  }
  // The default action, with the signal let through: a fault, an abort() or
  // a signal sent from outside all end the process here.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);  // not reached: the default action ends the process
}

}  // namespace

void take_crash_signals() {
  stack_t stack{};
  stack.ss_sp = g_alternate_stack;
  stack.ss_size = sizeof g_alternate_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = give_back_and_die;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_ONSTACK | SA_NODEFER | SA_RESETHAND);
  for (int s : kCrashSignals) sigaction(s, &action, nullptr);
}

void arm_crash_restore(const termios* modes, std::string_view reset) {
  g_armed.store(false);
  g_have_modes = modes != nullptr;
  if (modes != nullptr) g_modes = *modes;
  g_reset_length = std::min(reset.size(), sizeof g_reset);
  std::memcpy(g_reset, reset.data(), g_reset_length);
  g_armed.store(true);
}

void disarm_crash_restore() { g_armed.store(false); }

}  // namespace orthix
