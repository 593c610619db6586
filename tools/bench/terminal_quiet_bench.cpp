// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures how quietly the built orthix waits and draws, side by side in one
// run with a bare C and a bare C++ ncurses program showing a menu like it:
// wake-ups (voluntary, and preemptions apart) and processor use at the open menu, bytes per menu arrow, bytes
// and time for 100 arrows pasted in one write, processor time per resize,
// bytes per typed letter. A benchmark, not a test: it reports.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::bench::Usage;
using orthix::bench::usage;
using orthix::bench::wakeups_by_thread;
using orthix::testing::PtyTerminal;

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads until no byte has come for `quiet` seconds (under the blink's quarter
// second, which an open orthix menu keeps sending); the moment the last came.
double settle(PtyTerminal& t, double quiet) {
  double last = seconds_now();
  std::size_t seen = t.bytes_received();
  while (seconds_now() - last < quiet) {
    t.drain_for(0.002);
    if (t.bytes_received() != seen) {
      seen = t.bytes_received();
      last = seconds_now();
    }
  }
  return last;
}

// Bytes as C escapes, for reading what went over the line.
std::string escaped(const std::string& bytes) {
  std::string text;
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b == 0x1b) {
      text += "\\e";
    } else if (b < 0x20 || b >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      text += hex;
    } else {
      text += byte;
    }
  }
  return text;
}

struct Figures {
  double wakeups_per_second = 0, preemptions_per_second = 0, idle_cpu_percent = 0, arrow_bytes = 0, paste_bytes = 0,
         paste_ms = 0;
  std::string idle_threads;      // voluntary + involuntary switches of each thread at the open menu
  std::string arrow_transcript;  // what the last single arrow sent
  std::string arrow_sizes;       // the bytes of each single arrow, in order
  double resize_cpu_ms = 0, letter_bytes = 0;
  bool ok = false;
};

constexpr int kMenuTop = 10;

int highlighted_row(const PtyTerminal& t, int highlight) {
  for (int r = kMenuTop; r < kMenuTop + 5; ++r) {
    if (t.cell(r, 30).background == highlight) return r;
  }
  return 0;
}

Figures measure(const std::string& program, bool is_orthix, double idle_seconds) {
  Figures f;
  PtyTerminal::Options options;
  options.program = program;
  PtyTerminal t(options);
  if (is_orthix) {
    if (!t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10)) return f;
    t.send(" ");
    if (!t.wait_for([&] { return t.shows("[ENTER] to Select"); }, 10)) return f;
  } else if (!t.wait_for([&] { return t.shows("Begin"); }, 10)) {
    return f;
  }
  settle(t, 0.2);
  const int highlight = t.cell(kMenuTop, 30).background;
  // What the terminal sends for Down: the peers turn the keypad's
  // application mode on (as ncurses' keypad() does), orthix leaves it off.
  const std::string down = is_orthix ? "\x1b[B" : "\x1bOB";

  // The open menu, left alone.
  const Usage u0 = usage(t.pid());
  const double t0 = seconds_now();
  t.drain_for(idle_seconds);
  const Usage u1 = usage(t.pid());
  const double idle = seconds_now() - t0;
  f.wakeups_per_second = static_cast<double>(u1.voluntary - u0.voluntary) / idle;
  f.preemptions_per_second = static_cast<double>(u1.involuntary - u0.involuntary) / idle;
  f.idle_threads = wakeups_by_thread(u0, u1);
  f.idle_cpu_percent = 100.0 * (u1.cpu - u0.cpu) / idle;

  // One Down arrow at a time.
  std::vector<double> bytes;
  int row = kMenuTop;
  for (int i = 0; i < 20; ++i) {
    const int next = row == kMenuTop + 4 ? kMenuTop : row + 1;
    // orthix's highlight blinks: the arrow goes right after a phase change
    // has been drawn, so the next (a quarter second away) is not counted
    // with it; the phase changes' own bytes are in the open menu's figures.
    if (is_orthix) {
      const std::size_t before_blink = t.bytes_received();
      if (!t.wait_for([&] { return t.bytes_received() != before_blink; }, 1)) return f;
      settle(t, 0.01);
    }
    const std::size_t b0 = t.bytes_received();
    t.send(down);
    if (!t.wait_for([&] { return highlighted_row(t, highlight) == next; }, 5)) return f;
    settle(t, 0.05);
    bytes.push_back(static_cast<double>(t.bytes_received() - b0));
    f.arrow_transcript = t.transcript().substr(t.transcript().size() - (t.bytes_received() - b0));
    row = next;
  }
  f.arrow_bytes = median(bytes);
  for (const double b : bytes) f.arrow_sizes += " " + std::to_string(static_cast<int>(b));

  // 100 arrows in one write: bytes and time until the last byte of them.
  std::string paste;
  for (int i = 0; i < 100; ++i) paste += down;
  settle(t, 0.2);
  const std::size_t p0 = t.bytes_received();
  const double sent = seconds_now();
  t.send(paste);
  const double last = settle(t, 0.2);
  f.paste_bytes = static_cast<double>(t.bytes_received() - p0);
  f.paste_ms = (last - sent) * 1000;

  // Resizes, each drawn before the next.
  const Usage r0 = usage(t.pid());
  for (int i = 0; i < 20; ++i) {
    t.resize(i % 2 == 0 ? 26 : 25, i % 2 == 0 ? 82 : 80);
    settle(t, 0.1);
  }
  f.resize_cpu_ms = (usage(t.pid()).cpu - r0.cpu) * 1000 / 20;

  // Typed letters: orthix at the count prompt (Begin is highlighted again).
  if (is_orthix) {
    t.send("\r");
    if (!t.wait_for([&] { return t.shows("How many words do you want to do?"); }, 10)) return f;
    settle(t, 0.2);
  }
  bytes.clear();
  for (int i = 0; i < 10; ++i) {
    const std::size_t b0 = t.bytes_received();
    t.send(std::string(1, static_cast<char>('a' + i)));
    settle(t, 0.05);
    bytes.push_back(static_cast<double>(t.bytes_received() - b0));
  }
  f.letter_bytes = median(bytes);
  t.signal(SIGTERM);
  t.wait_exit(5);
  f.ok = true;
  return f;
}

}  // namespace

// Usage: orthix_terminal_quiet_bench SECONDS BARE_C BARE_CPP
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SECONDS BARE_C BARE_CPP\n", argv[0]);
    return 2;
  }
  const double seconds = std::stod(argv[1]);
  const Figures orthix = measure("", true, seconds);
  const Figures c = measure(argv[2], false, seconds);
  const Figures cpp = measure(argv[3], false, seconds);
  if (!orthix.ok || !c.ok || !cpp.ok) {
    std::fprintf(stderr, "bench: a program did not reach its menu or did not answer (orthix %d, C %d, C++ %d)\n",
                 orthix.ok, c.ok, cpp.ok);
    return 1;
  }
  std::printf("%-40s %10s %10s %10s\n", "", "orthix", "bare C", "bare C++");
  const auto line = [](const char* what, double a, double b, double d, const char* format) {
    std::printf("%-40s ", what);
    std::printf(format, a);
    std::printf(" ");
    std::printf(format, b);
    std::printf(" ");
    std::printf(format, d);
    std::printf("\n");
  };
  char idle[64];
  std::snprintf(idle, sizeof idle, "wake-ups a second, open menu, %.0f s", seconds);
  line(idle, orthix.wakeups_per_second, c.wakeups_per_second, cpp.wakeups_per_second, "%10.1f");
  line("preemptions a second (involuntary)", orthix.preemptions_per_second, c.preemptions_per_second,
       cpp.preemptions_per_second, "%10.1f");
  std::snprintf(idle, sizeof idle, "CPU %% of one core, open menu, %.0f s", seconds);
  line(idle, orthix.idle_cpu_percent, c.idle_cpu_percent, cpp.idle_cpu_percent, "%10.3f");
  line("bytes for one menu arrow (median of 20)", orthix.arrow_bytes, c.arrow_bytes, cpp.arrow_bytes, "%10.0f");
  line("bytes for 100 pasted arrows", orthix.paste_bytes, c.paste_bytes, cpp.paste_bytes, "%10.0f");
  line("ms to the last byte of 100 arrows", orthix.paste_ms, c.paste_ms, cpp.paste_ms, "%10.1f");
  line("CPU ms per resize (mean of 20)", orthix.resize_cpu_ms, c.resize_cpu_ms, cpp.resize_cpu_ms, "%10.2f");
  line("bytes for one typed letter (median of 10)", orthix.letter_bytes, c.letter_bytes, cpp.letter_bytes, "%10.0f");
  std::printf("threads at the open menu, woke+preempted: orthix%s; bare C%s; bare C++%s\n", orthix.idle_threads.c_str(),
              c.idle_threads.c_str(), cpp.idle_threads.c_str());
  std::printf("bytes of each arrow, orthix:%s\n", orthix.arrow_sizes.c_str());
  std::printf("bytes of each arrow, bare C:%s\n", c.arrow_sizes.c_str());
  std::printf("one menu arrow, orthix: %s\n", escaped(orthix.arrow_transcript).c_str());
  std::printf("one menu arrow, bare C: %s\n", escaped(c.arrow_transcript).c_str());
  std::printf("resize CPU, orthix / bare C: %.2f, orthix / bare C++: %.2f\n", orthix.resize_cpu_ms / c.resize_cpu_ms,
              orthix.resize_cpu_ms / cpp.resize_cpu_ms);
  return 0;
}
