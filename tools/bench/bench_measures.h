// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What every benchmark reads the same way: a field of /proc/PID/status in
// KiB, the median of its rounds, and a process's processor time and
// wake-ups by thread.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace orthix::bench {

// VmRSS, VmHWM, …: -1 when the process or the field is gone.
inline long status_kib(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

// The middle round (the upper one of an even count); 0 without rounds.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Processor seconds and context switches of every thread so far. The
// voluntary switches are the waits that ended: the program asked to sleep
// and was woken, which is what a wake-up means. The involuntary ones are
// preemptions while it ran (on a pty, often the reader of what it has just
// written taking the processor) and vary with the machine's load.
struct ThreadUsage {
  std::string name;
  long voluntary = 0;
  long involuntary = 0;
};

struct Usage {
  double cpu = 0;
  long voluntary = 0;
  long involuntary = 0;
  std::map<std::string, ThreadUsage> threads;  // by task id
};

inline Usage usage(pid_t pid) {
  Usage u;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double nanoseconds = 0;
    if (schedstat >> nanoseconds) u.cpu += nanoseconds / 1e9;
    ThreadUsage& thread = u.threads[task.path().filename().string()];
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      const std::string value = line.substr(line.find(':') + 1);
      if (line.rfind("Name:", 0) == 0) {
        thread.name = value.substr(value.find_first_not_of(" \t"));
      } else if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
        thread.voluntary = std::stol(value);
      } else if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        thread.involuntary = std::stol(value);
      }
    }
    u.voluntary += thread.voluntary;
    u.involuntary += thread.involuntary;
  }
  return u;
}

// The voluntary wake-ups of each thread between two readings, for the
// report: "name:count" for every thread that woke.
inline std::string wakeups_by_thread(const Usage& before, const Usage& after) {
  std::string text;
  for (const auto& [id, thread] : after.threads) {
    const auto it = before.threads.find(id);
    const long woke = thread.voluntary - (it == before.threads.end() ? 0 : it->second.voluntary);
    const long preempted = thread.involuntary - (it == before.threads.end() ? 0 : it->second.involuntary);
    if (woke == 0 && preempted == 0) continue;
    text += " " + thread.name + "(" + id + "):" + std::to_string(woke) + "+" + std::to_string(preempted);
  }
  return text.empty() ? " none" : text;
}

}  // namespace orthix::bench
