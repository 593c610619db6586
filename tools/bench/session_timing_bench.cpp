// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures the timing of a drill session in the built orthix against its
// targets in clock ticks (1/18.2 s): the two timed waits of the announcement,
// the word's counted pause at speed 50, and the correct-answer screen's 40
// tones. A benchmark, not a test: it reports what it saw.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/support/clock_tick.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"

namespace {

using orthix::testing::PtyTerminal;
using orthix::testing::QuietDevices;
using orthix::testing::RowCells;

using orthix::testing::kTick;

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RowCells row_cells(const PtyTerminal& t, int row) {
  RowCells cells;
  for (int c = 1; c <= t.columns(); ++c) cells.push_back(t.cell(row, c));
  return cells;
}

void report(const char* what, double seconds, double target_ticks) {
  std::printf("%-44s %7.3f s  target %5.1f ticks = %.3f s  (%+.1f ms)\n", what, seconds, target_ticks,
              target_ticks * kTick, (seconds - target_ticks * kTick) * 1000);
}

bool fail(const char* what) {
  std::fprintf(stderr, "bench: %s\n", what);
  return false;
}

// Waits for the condition, polling the terminal closely so the moment it
// holds is taken to within a millisecond; the time it first held.
template <typename F>
bool moment(PtyTerminal& t, F&& condition, double& at, double timeout = 15) {
  if (!t.wait_for(condition, timeout)) return false;
  at = seconds_now();
  return true;
}

bool one_session(int round) {
  QuietDevices quiet;
  PtyTerminal t(quiet.options());
  if (!t.wait_for([&] { return t.shows(" Press Any Key. . . "); }, 10)) return fail("no title");
  t.send(" ");
  if (!t.wait_for([&] { return t.shows("[ENTER] to Select"); }, 10)) return fail("no main menu");
  t.send("\r");
  if (!t.wait_for([&] { return t.shows("How many words do you want to do?"); }, 10)) return fail("no count prompt");

  double announced = 0, get_ready = 0, word_screen = 0, word_shown = 0, squares = 0;
  t.send("1\r");
  if (!moment(
          t, [&] { return t.shows("OK, we'll do"); }, announced))
    return fail("no announcement");
  // GET READY blinks: its first picture, shown or blinked off, by its colour.
  const int yellow = orthix::testing::terminal_colour(orthix::testing::kYellow);
  if (!moment(
          t, [&] { return t.cell(18, 34).foreground == yellow; }, get_ready))
    return fail("no GET READY");
  if (!moment(
          t, [&] { return t.shows("W o r d   #"); }, word_screen))
    return fail("no word screen");
  std::optional<orthix::testing::ShownWord> word;
  if (!moment(
          t, [&] { return (word = orthix::testing::word_in_bar(row_cells(t, 12))).has_value(); }, word_shown))
    return fail("no word");
  if (!moment(
          t, [&] { return t.shows("\u25A0"); }, squares))
    return fail("no squares");

  double very_good = 0, legend = 0;
  t.send(word->letters + "\r");
  if (!moment(
          t, [&] { return t.shows("V e r y   g o o d !"); }, very_good))
    return fail("no Very good!");
  if (!moment(
          t, [&] { return t.shows("[ Q ] =   Q u i t"); }, legend))
    return fail("no legend");

  std::printf("round %d (word \"%s\")\n", round, word->letters.c_str());
  report("  sleep_seconds 2 and the tones (36 + 8)", get_ready - announced, 44);
  report("  sleep_seconds 3 and the first tone (55 + 3)", word_screen - get_ready, 58);
  report("  word on view at speed 50 (250,000 steps)", squares - word_shown, 1.0 / kTick);
  report("  correct screen: first tone to the 40th", legend - very_good, 39);
  t.signal(SIGTERM);
  t.wait_exit(5);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 3;
  std::printf("session timing, %d rounds (each figure: the moment the picture changed on the terminal)\n", rounds);
  for (int r = 1; r <= rounds; ++r) {
    if (!one_session(r)) return 1;
  }
  return 0;
}
