// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The way out's one deadline. Once the program's last key or ending signal
// has come, every wait before the process ends (the sound playing out, the
// history's last answers) takes what is left of one deadline, and an ending
// signal meanwhile ends each of them at once: nothing outside the program (a
// stuck sound device, another program's lock) can stretch the way out.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace orthix {

class WayOut {
 public:
  using Clock = std::chrono::steady_clock;
  // Asked between the short slices of every wait; true (once is enough: it
  // is remembered) ends every wait at once.
  using Signalled = std::function<bool()>;

  WayOut(Clock::time_point deadline, Signalled signalled);
  // A deadline `from_now` away, and no signal to look for.
  static WayOut within(Clock::duration from_now);

  Clock::time_point deadline() const { return deadline_; }
  // The same signal, and a deadline no later than `at`.
  WayOut by(Clock::time_point at) const;
  // The deadline has passed or an ending signal has come.
  bool over() const;
  bool signalled() const;

  // Waits on `wake` (with `lock` held) until done() holds; false when the
  // way out is over first.
  template <typename Done>
  bool wait(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, Done done) const {
    while (!done()) {
      if (over()) return false;
      wake.wait_until(lock, std::min(deadline_, Clock::now() + kSlice));
    }
    return true;
  }

 private:
  // How long a wait goes before it looks for a signal again.
  static constexpr auto kSlice = std::chrono::milliseconds(10);

  Clock::time_point deadline_;
  // Shared by the copies made with by(): one signal ends them all.
  struct Watch {
    Signalled signalled;
    bool seen = false;
  };
  std::shared_ptr<Watch> watch_;
};

}  // namespace orthix
