// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Measures what keeping the history costs: the time from Enter to the judged
// screen of the built orthix with and without recording (--no-history), side
// by side in one run, and the database's size per thousand answers. A
// benchmark, not a test: it reports what it saw.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/history/sqlite_history.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_state.h"
#include "tools/bench/bench_measures.h"

namespace {

using orthix::bench::median;
using orthix::testing::PtyTerminal;

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Enter-to-judged-screen times (seconds) of `answers` right answers in one
// session over a one-word list; empty when the program did not get there.
std::vector<double> enter_to_judged(bool recording, int answers, const orthix::testing::TemporaryState& state) {
  orthix::testing::QuietDevices devices;
  const std::string words = state.dir() + "/knight.txt";
  std::ofstream(words) << "knight\n";
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = {"--words", words};
  if (!recording) o.arguments.push_back("--no-history");
  PtyTerminal t(o);
  std::vector<double> times;
  if (!t.wait_for_text(" Press Any Key. . . ", 10.0)) return times;
  t.send(" ");
  if (!t.wait_for_text(" O-r-t-h-i - X  1.2 ")) return times;
  t.send("1\r");
  if (!t.wait_for_text("How many words")) return times;
  t.send(std::to_string(answers) + "\r");
  for (int i = 0; i < answers; ++i) {
    if (!t.wait_for([&] { return t.pc_text(25, 5, 36, 40) == " Type in word and press [ENTER] "; }, 15.0)) break;
    t.send("knight\r");
    const double sent = seconds_now();
    if (!t.wait_for([&] { return t.pc_text(12, 12, 29, 40) == "    Very good!    "; }, 5.0)) break;
    times.push_back(seconds_now() - sent);
    if (!t.wait_for([&] { return t.pc_text(25, 2, 4, 40) == "[Q]"; }, 10.0)) break;
    t.send(" ");
  }
  t.signal(SIGTERM);
  t.wait_exit();
  return times;
}

// The file's size after `count` answers written through the history.
long long size_after(int count) {
  orthix::testing::TemporaryState state;
  const std::string path = state.history_file();
  {
    orthix::SqliteHistory log(path);
    log.begin_session({100, "week3.txt", "00c0ffee00c0ffee"});
    for (int i = 0; i < count; ++i) log.record_answer({"knight", i % 3 == 0 ? "nite" : "knight", i % 3 != 0, 50});
    if (const auto why = log.finish()) std::printf("history: %s\n", why->c_str());
  }
  long long bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(state.dir() + "/orthix"))
    bytes += static_cast<long long>(entry.file_size());
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  orthix::testing::TemporaryState with_state;
  orthix::testing::TemporaryState without_state;
  // Alternated, so both see the same machine.
  std::vector<double> with, without;
  for (int round = 0; round < 2; ++round) {
    for (double s : enter_to_judged(true, answers, with_state)) with.push_back(s);
    for (double s : enter_to_judged(false, answers, without_state)) without.push_back(s);
  }
  const double w = median(with) * 1000, wo = median(without) * 1000;
  std::printf("Enter to the judged screen, recording     %7.2f ms median of %zu\n", w, with.size());
  std::printf("Enter to the judged screen, --no-history  %7.2f ms median of %zu\n", wo, without.size());
  std::printf("ratio recording / --no-history            %7.2f\n", wo > 0 ? w / wo : 0.0);
  const long long empty = size_after(0), thousand = size_after(1000), ten_thousand = size_after(10000);
  std::printf("database, one session and no answers      %7lld bytes\n", empty);
  std::printf("database per 1,000 answers                %7.1f KiB (1,000: %lld bytes; 10,000: %lld bytes)\n",
              static_cast<double>(ten_thousand - empty) / 10.0 / 1024.0, thousand, ten_thousand);
  return 0;
}
