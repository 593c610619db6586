// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The ordinary signal mask for the processes the program starts: a fork
// handler for fork(), and a window with no signal blocked for the library
// calls that start a command through posix_spawn().
#include "platform/child_signal_mask.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace orthix {
namespace {

// Runs in the child right after fork(): only async-signal-safe calls.
extern "C" void ordinary_signals_in_child() {
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_DFL);
}

// The handlers in force before the window, and which signals came during it.
std::array<struct sigaction, NSIG> g_previous{};
std::array<volatile std::sig_atomic_t, NSIG> g_arrived{};

extern "C" void relay_signal(int signal_number, siginfo_t* info, void* context) {
  g_arrived[static_cast<std::size_t>(signal_number)] = 1;
  const struct sigaction& previous = g_previous[static_cast<std::size_t>(signal_number)];
  if ((previous.sa_flags & SA_SIGINFO) != 0) {
    previous.sa_sigaction(signal_number, info, context);
  } else {
    previous.sa_handler(signal_number);
  }
}

bool has_own_handler(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

}  // namespace

void reset_signal_mask_in_children() { pthread_atfork(nullptr, nullptr, ordinary_signals_in_child); }

void with_ordinary_signal_mask(const std::function<void()>& start) {
  sigset_t blocked;
  pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
  // While they are still blocked, the blocked signals with handlers of their
  // own get a relay that notes their arrival.
  std::array<bool, NSIG> relayed{};
  for (int s = 1; s < NSIG; ++s) {
    if (sigismember(&blocked, s) != 1) continue;
    auto& previous = g_previous[static_cast<std::size_t>(s)];
    if (sigaction(s, nullptr, &previous) != 0 || !has_own_handler(previous)) continue;
    struct sigaction relay {};
    relay.sa_sigaction = relay_signal;
    relay.sa_flags = SA_SIGINFO | (previous.sa_flags & SA_RESTART);
    relay.sa_mask = previous.sa_mask;
    g_arrived[static_cast<std::size_t>(s)] = 0;
    relayed[static_cast<std::size_t>(s)] = sigaction(s, &relay, nullptr) == 0;
  }
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  const auto block_again = [&] {
    pthread_sigmask(SIG_SETMASK, &blocked, nullptr);
    for (int s = 1; s < NSIG; ++s) {
      if (!relayed[static_cast<std::size_t>(s)]) continue;
      sigaction(s, &g_previous[static_cast<std::size_t>(s)], nullptr);
      // Pending again until the wait that expects it lets it in.
      if (g_arrived[static_cast<std::size_t>(s)] != 0) kill(getpid(), s);
    }
  };
  try {
    start();
  } catch (...) {
    block_again();
    throw;
  }
  block_again();
}

}  // namespace orthix
