// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Preloaded into the built program by a test (LD_PRELOAD): the wall clock
// moved on by SHIFTED_CLOCK_SECONDS, so a test's days pass without waiting.
// The monotonic clocks the program times its screens with are left alone.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

long long shift_seconds() {
  static const long long shift = [] {
    const char* value = std::getenv("SHIFTED_CLOCK_SECONDS");
    return value != nullptr ? std::atoll(value) : 0LL;
  }();
  return shift;
}

using ClockGettime = int (*)(clockid_t, timespec*);

ClockGettime real_clock_gettime() {
  static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
  return real;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
  const int result = real_clock_gettime()(clock, now);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) now->tv_sec += shift_seconds();
  return result;
}

extern "C" int gettimeofday(timeval* now, void* /*zone*/) noexcept {
  timespec t{};
  const int result = clock_gettime(CLOCK_REALTIME, &t);
  if (result == 0) {
    now->tv_sec = t.tv_sec;
    now->tv_usec = t.tv_nsec / 1000;
  }
  return result;
}

extern "C" time_t time(time_t* now) noexcept {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  if (now != nullptr) *now = t.tv_sec;
  return t.tv_sec;
}
