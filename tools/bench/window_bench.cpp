// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures the built orthix in its window beside a bare SDL2 program (the
// peer make bench builds: one window, one filled screen, a key wait), both
// on an Xvfb of the benchmark's own in one run: start-up to the first frame
// and resident memory at the open menu (the peer: at its key wait), medians
// of rounds that alternate the two, and their ratios; then processor use and
// wake-ups over a wait at the open menu, by thread. Sound is ALSA's null
// device, no print server, no history. A benchmark, not a test: it reports.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/window_look.h"
#include "tests/platform/support/xvfb_display.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::bench::status_kib;
using orthix::bench::Usage;
using orthix::bench::usage;
using orthix::bench::wakeups_by_thread;
using orthix::testing::XvfbDisplay;
using Clock = std::chrono::steady_clock;

constexpr const char* kPeerTitle = "bare SDL2";

// What ends the benchmark: thrown, so the programs and the server started
// are ended on the way out.
struct Failure {
  std::string what;
};

[[noreturn]] void fail(const std::string& what) { throw Failure{what}; }

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Looks every millisecond, for at most 20 s.
template <typename Look>
void wait_closely(Look look, const std::string& what) {
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (!look()) {
    if (Clock::now() >= end) fail(what);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool drawn(const XvfbDisplay::Image& image) {
  for (const std::uint32_t pixel : image.rgb)
    if (pixel != 0) return true;
  return false;
}

struct Round {
  double start_ms = 0;
  double resident_kib = 0;
};

// One start: the time until the window shows its first frame (anything but
// black), then, at the wait measured (after `to_wait` if any) and half a
// second to settle, the resident memory; or, with idle_seconds, processor
// use and wake-ups over that wait.
struct Run {
  Round round;
  Usage before, after;
};

Run run(XvfbDisplay& x, const std::string& program, const std::string& title, const std::vector<std::string>& env,
        orthix::testing::WindowLook* to_wait, double idle_seconds) {
  Run r;
  const auto begin = Clock::now();
  XvfbDisplay::Program p = program.empty() ? x.start({"--window", "--no-history"}, env)
                                           : x.start_program(program, {}, env);
  wait_closely([&] { return x.wait_for_window(0, title); }, "no window");
  wait_closely([&] { return drawn(x.window_image()); },
               "no first frame from " + (program.empty() ? "orthix" : program));
  r.round.start_ms = ms_since(begin);
  if (to_wait != nullptr) {
    x.type_key("space");
    if (!x.wait_for_image([&](const XvfbDisplay::Image& i) { return to_wait->shown_by(i); }, 20)) fail("no menu");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  r.round.resident_kib = static_cast<double>(status_kib(p.pid(), "VmRSS"));
  if (idle_seconds > 0) {
    r.before = usage(p.pid());
    std::this_thread::sleep_for(std::chrono::duration<double>(idle_seconds));
    r.after = usage(p.pid());
  }
  kill(p.pid(), SIGTERM);
  if (p.wait_exit(10) == -1) fail("did not end at SIGTERM");
  return r;
}

void report_idle(const char* name, const Run& r, double seconds) {
  const double woke = static_cast<double>(r.after.voluntary - r.before.voluntary) / seconds;
  const double cpu = (r.after.cpu - r.before.cpu) / seconds * 100;
  std::printf("%-7s wake-ups %5.1f a second, CPU %6.3f %% of one core; by thread (woken+preempted):%s\n", name, woke,
              cpu, wakeups_by_thread(r.before, r.after).c_str());
}

}  // namespace

int measure(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS BARE_PEER [ROUNDS]\n", argv[0]);
    return 2;
  }
  const double seconds = std::max(1.0, std::atof(argv[1]));
  const std::string peer = argv[2];
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  orthix::testing::QuietDevices quiet;
  const std::vector<std::string> env = orthix::testing::window_environment(quiet);
  XvfbDisplay x;
  orthix::testing::WindowLook menu(orthix::testing::headless_run(orthix::testing::keys_typed(" ")).last);

  std::vector<double> orthix_start, orthix_memory, peer_start, peer_memory;
  for (int i = 0; i < rounds; ++i) {
    const Round o = run(x, "", "ORTHIX", env, &menu, 0).round;
    const Round p = run(x, peer, kPeerTitle, env, nullptr, 0).round;
    orthix_start.push_back(o.start_ms);
    orthix_memory.push_back(o.resident_kib);
    peer_start.push_back(p.start_ms);
    peer_memory.push_back(p.resident_kib);
  }
  const double os = median(orthix_start), ps = median(peer_start);
  const double om = median(orthix_memory), pm = median(peer_memory);
  std::printf("the window beside a bare SDL2 program on Xvfb, medians of %d alternating rounds\n", rounds);
  std::printf("start-up to the first frame        orthix %7.1f ms   bare %7.1f ms   ratio %5.2f\n", os, ps, os / ps);
  std::printf("memory, resident at the main menu  orthix %7.0f KiB  bare %7.0f KiB  ratio %5.2f\n", om, pm, om / pm);

  std::printf("at the open menu (the peer: its key wait), %.0f s:\n", seconds);
  report_idle("orthix", run(x, "", "ORTHIX", env, &menu, seconds), seconds);
  report_idle("bare", run(x, peer, kPeerTitle, env, nullptr, seconds), seconds);
  return 0;
}

int main(int argc, char** argv) {
  try {
    return measure(argc, argv);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "window bench: %s\n", failure.what.c_str());
    return 1;
  }
}
