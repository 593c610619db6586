// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures the built orthix beside a bare C++ ncurses program (the peer built
// with it), both in a pseudo-terminal under libvterm in one run: start-up to
// the first picture and resident memory while waiting at the first menu (the
// peer: at its one screen), as medians over rounds that alternate the two,
// and their ratios. Sound is ALSA's null device and no print server exists.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::bench::status_kib;
using orthix::testing::PtyTerminal;
using Clock = std::chrono::steady_clock;

struct Round {
  double start_ms = 0;
  double resident_kib = 0;
};

// One start of a program: the time to its first picture (every text of
// `first` on view), then, at its prompt and after `to_menu` keys if any and a
// moment to settle, its resident memory.
Round measure(PtyTerminal::Options options, const std::vector<std::string>& first, const std::string& to_menu,
              const std::string& menu_text) {
  const auto begin = Clock::now();
  PtyTerminal t(options);
  Round r;
  const auto shows_all = [&] {
    return std::all_of(first.begin(), first.end(), [&](const std::string& s) { return t.shows(s); });
  };
  if (!t.wait_for(shows_all, 20)) {
    std::fprintf(stderr, "no first picture\n");
    std::exit(1);
  }
  r.start_ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  if (!t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 20)) {
    std::fprintf(stderr, "no prompt\n");
    std::exit(1);
  }
  if (!to_menu.empty()) {
    t.send(to_menu);
    if (!t.wait_for([&] { return t.shows(menu_text); }, 20)) {
      std::fprintf(stderr, "no menu\n");
      std::exit(1);
    }
  }
  t.drain_for(0.5);
  r.resident_kib = static_cast<double>(status_kib(t.pid(), "VmRSS"));
  t.signal(SIGTERM);
  t.wait_exit(10);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  orthix::testing::QuietDevices quiet;
  PtyTerminal::Options orthix_options = quiet.options();
  PtyTerminal::Options peer_options = quiet.options();
  peer_options.program = BARE_PEER;

  std::vector<double> orthix_start, orthix_memory, peer_start, peer_memory;
  for (int i = 0; i < rounds; ++i) {
    // The title's banners, product line and box make the first picture.
    const Round o = measure(orthix_options, {" ORTHIX  v1.2 ", "S O F T W A R E"}, " ", "Read Instructions");
    const Round p = measure(peer_options, {" Press Any Key. . . "}, "", "");
    orthix_start.push_back(o.start_ms);
    orthix_memory.push_back(o.resident_kib);
    peer_start.push_back(p.start_ms);
    peer_memory.push_back(p.resident_kib);
  }
  const double os = median(orthix_start), ps = median(peer_start);
  const double om = median(orthix_memory), pm = median(peer_memory);
  std::printf("devices beside a bare C++ ncurses program, medians of %d alternating rounds\n", rounds);
  std::printf("start-up to the first picture     orthix %7.1f ms   bare %7.1f ms   ratio %5.2f\n", os, ps, os / ps);
  std::printf("memory, resident at the main menu orthix %7.0f KiB  bare %7.0f KiB  ratio %5.2f\n", om, pm, om / pm);
  return 0;
}
