// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures the built orthix in a pseudo-terminal under libvterm: start-up
// time and bytes of the first picture, processor use while it waits (title
// key wait, menu poll loop, line entry), bytes and time from an arrow key to
// the moved highlight, and memory. A benchmark, not a test: it reports.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/xterm_colours.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::status_kib;
using orthix::testing::PtyTerminal;

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor seconds the process has used so far, to the nanosecond: the
// run time of every thread from the scheduler's accounting.
double cpu_seconds(pid_t pid) {
  double total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double nanoseconds = 0;
    if (schedstat >> nanoseconds) total += nanoseconds / 1e9;
  }
  return total;
}

// Processor use in percent of one core while the terminal is left alone.
double cpu_while_waiting(PtyTerminal& t, double seconds) {
  const double cpu0 = cpu_seconds(t.pid()), t0 = seconds_now();
  t.drain_for(seconds);
  return 100.0 * (cpu_seconds(t.pid()) - cpu0) / (seconds_now() - t0);
}

using orthix::testing::xterm::kCyan;  // the highlight
constexpr int kMenuTop = 10;

int highlighted_row(const PtyTerminal& t) {
  for (int r = kMenuTop; r < kMenuTop + 5; ++r) {
    if (t.cell(r, 30).background == kCyan) return r;
  }
  return 0;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

bool fail(const char* what) {
  std::fprintf(stderr, "bench: %s\n", what);
  return false;
}

bool run(double wait_seconds, const std::string& program) {
  const double start = seconds_now();
  PtyTerminal::Options options;
  options.program = program;
  PtyTerminal t(options);
  // The first picture: the title's banners, product line, box and band.
  if (!t.wait_for([&] { return t.shows(" ORTHIX  v1.2 ") && t.shows("S O F T W A R E"); }, 10))
    return fail("no title screen");
  const double first_picture = seconds_now() - start;
  const std::size_t first_bytes = t.bytes_received();
  if (!t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10)) return fail("no title prompt");
  t.drain_for(0.2);
  const std::size_t title_bytes = t.bytes_received();

  std::printf("start-up to the first picture     %8.1f ms\n", first_picture * 1000);
  std::printf("bytes of the first picture        %8zu\n", first_bytes);
  std::printf("bytes up to the finished title    %8zu  (14 band positions)\n", title_bytes);
  std::printf("CPU, title key wait, %4.0f s       %8.2f %% of one core\n", wait_seconds,
              cpu_while_waiting(t, wait_seconds));

  t.send(" ");
  if (!t.wait_for([&] { return highlighted_row(t) == kMenuTop && t.shows("[ENTER] to Select"); }, 10))
    return fail("no main menu");
  t.drain_for(0.3);
  std::printf("CPU, menu poll loop, %4.0f s       %8.2f %% of one core  (blinking highlight)\n", wait_seconds,
              cpu_while_waiting(t, wait_seconds));

  // Down arrows: time and bytes until the highlight has moved.
  std::vector<double> latency, bytes;
  int row = kMenuTop;
  for (int i = 0; i < 50; ++i) {
    const int next = row == kMenuTop + 4 ? kMenuTop : row + 1;
    const std::size_t b0 = t.bytes_received();
    const double t0 = seconds_now();
    t.send("\x1b[B");
    if (!t.wait_for([&] { return highlighted_row(t) == next; }, 5)) return fail("highlight did not move");
    latency.push_back((seconds_now() - t0) * 1000);
    t.drain_for(0.03);
    bytes.push_back(static_cast<double>(t.bytes_received() - b0));
    row = next;
  }
  std::printf("key to screen, Down in the menu   %8.2f ms median, %.2f ms 95th percentile (50 keys)\n",
              percentile(latency, 0.5), percentile(latency, 0.95));
  std::printf("bytes for one Down in the menu    %8.0f median, %.0f fewest\n", percentile(bytes, 0.5),
              percentile(bytes, 0.0));

  // To "Begin" and its count prompt, a line entry.
  t.send("1\r");
  if (!t.wait_for([&] { return t.shows("How many words do you want to do?"); }, 10)) return fail("no count prompt");
  t.drain_for(0.3);
  std::printf("CPU, line entry, %4.0f s           %8.2f %% of one core\n", wait_seconds,
              cpu_while_waiting(t, wait_seconds));

  // The announcement's timed waits (2 s, the tones, 3 s), then one word at
  // speed 50: shown for a counted pause of 250,000 steps before its squares.
  const double cpu0 = cpu_seconds(t.pid());
  t.send("1\r");
  if (!t.wait_for([&] { return t.shows("OK, we'll do"); }, 10)) return fail("no announcement");
  const double announced = seconds_now();
  if (!t.wait_for([&] { return t.shows("W o r d   #"); }, 15)) return fail("no word screen");
  const double word_screen = seconds_now();
  const double cpu1 = cpu_seconds(t.pid());
  std::printf("announcement to the word screen   %8.3f s  (target 36 + 8 + 55 + 3 ticks = 5.604 s)\n",
              word_screen - announced);
  std::printf("CPU, timed waits and tones        %8.2f %% of one core\n",
              100.0 * (cpu1 - cpu0) / (word_screen - announced));
  if (!t.wait_for([&] { return t.cell(12, 19).glyph == U'\u2588'; }, 5)) return fail("no word bar");
  const double shown = seconds_now();
  const double cpu2 = cpu_seconds(t.pid());
  if (!t.wait_for([&] { return t.shows("\u25A0"); }, 10)) return fail("no placeholder squares");
  const double hidden = seconds_now();
  std::printf("word on view at speed 50          %8.3f s  (target 1.000 s)\n", hidden - shown);
  std::printf("CPU, counted pause                %8.2f %% of one core\n",
              100.0 * (cpu_seconds(t.pid()) - cpu2) / (hidden - shown));

  std::printf("memory, resident now              %8ld KiB\n", status_kib(t.pid(), "VmRSS"));
  std::printf("memory, resident at most          %8ld KiB\n", status_kib(t.pid(), "VmHWM"));
  t.signal(SIGTERM);
  t.wait_exit(5);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const double wait_seconds = argc > 1 ? std::stod(argv[1]) : 10.0;
  const std::string program = argc > 2 ? argv[2] : "";  // empty: the built orthix
  return run(wait_seconds, program) ? 0 : 1;
}
