// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The way out against faults outside the program, made real: another
// program's read lock on a rollback-journal history, a sound sink that never
// reads with a queue of spoken words, and F5 held down through a sound
// device that plays at a real device's rate. The terminal is back within
// half a second of the last key or signal, the process gone within a second
// of that, and what could not be kept is said in one line.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/history/sqlite_history.h"
#include "tests/platform/support/history_drill.h"
#include "tests/platform/support/one_word_session.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTerminalBack = 0.5;  // seconds from the last key or signal
constexpr double kProcessGone = 1.0;   // seconds from the terminal given back
constexpr const char* kF5 = "\x1b[15~";

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// When the terminal came back and the process ended, in seconds from `from`.
struct WayOutTimes {
  double terminal_back = 1e9;
  double process_gone = 1e9;  // after the terminal came back
};

WayOutTimes time_the_way_out(PtyTerminal& t, Clock::time_point from) {
  WayOutTimes times;
  if (!t.wait_for([&] { return !t.alternate_screen(); }, 30)) return times;
  times.terminal_back = seconds_since(from);
  const auto back = Clock::now();
  if (!t.wait_exit(30)) return times;
  times.process_gone = seconds_since(back);
  return times;
}

void expect_bounded(const WayOutTimes& times) {
  EXPECT_LT(times.terminal_back, kTerminalBack) << "the terminal given back";
  EXPECT_LT(times.process_gone, kProcessGone) << "the process gone after the terminal came back";
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

long resident_kib(pid_t pid) {
  std::istringstream in(read_text("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// A sqlite3 shell holding a read lock on the file: a transaction that has
// read, left open while the shell waits for more input.
class ReadLockHolder {
 public:
  explicit ReadLockHolder(const std::string& file) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[1]);
      close(out[0]);
      execlp("sqlite3", "sqlite3", file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_shell_ = in[1];
    from_shell_ = out[0];
    const std::string begin = "BEGIN; SELECT count(*) FROM answers;\n";
    if (write(to_shell_, begin.data(), begin.size()) != static_cast<ssize_t>(begin.size())) return;
    // The count printed: the transaction has read, and holds its lock.
    char c = 0;
    while (read(from_shell_, &c, 1) == 1) {
      if (c == '\n') {
        holding_ = true;
        break;
      }
    }
  }
  ~ReadLockHolder() { release(); }
  ReadLockHolder(const ReadLockHolder&) = delete;
  ReadLockHolder& operator=(const ReadLockHolder&) = delete;

  bool holding() const { return holding_; }
  void release() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(to_shell_);
    close(from_shell_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int to_shell_ = -1;
  int from_shell_ = -1;
  bool holding_ = false;
};

// A history of one kept session, then switched to the rollback journal (as
// a file restored from a backup may be), with another program reading it.
class LockedHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      SqliteHistory log(state_.history_file());
      log.begin_session({1, words_.path(), "0"});
      log.record_answer({"knight", "knight", true, 50});
      ASSERT_EQ(log.finish(), std::nullopt);
    }
    const std::string rollback = "sqlite3 '" + state_.history_file() + "' 'PRAGMA journal_mode=DELETE;' > /dev/null";
    ASSERT_EQ(std::system(rollback.c_str()), 0);
    holder_ = std::make_unique<ReadLockHolder>(state_.history_file());
    ASSERT_TRUE(holder_->holding()) << "the sqlite3 shell holds its read lock";
  }

  // Two answers under the lock, then the results screen.
  void two_answers_to_the_results(HistoryDrill& d) {
    ASSERT_NO_FATAL_FAILURE(d.begin(2));
    ASSERT_NO_FATAL_FAILURE(d.answer("knight"));
    d.go_on();
    ASSERT_NO_FATAL_FAILURE(d.answer("nite"));
    ASSERT_NO_FATAL_FAILURE(d.to_results());
  }

  // The line after the terminal came back says the two answers were not kept.
  void expect_answers_not_kept_line(const PtyTerminal& t) {
    EXPECT_EQ(printed_after_restore(t),
              "orthix: the history could not keep 2 answers: " + state_.history_file() + ": database is locked\r\n");
  }

  // Once the lock is gone, the next run keeps its answers.
  void expect_next_run_keeps_its_answers() {
    holder_->release();
    HistoryDrill next(history_drill_options(devices_, state_, words_));
    ASSERT_NO_FATAL_FAILURE(next.begin(1));
    ASSERT_NO_FATAL_FAILURE(next.answer("knight"));
    next.terminal().signal(SIGTERM);
    EXPECT_EQ(next.terminal().wait_exit(10), 128 + SIGTERM);
    EXPECT_EQ(printed_after_restore(next.terminal()), "");
    const HistoryRows rows = read_back(state_);
    ASSERT_EQ(rows.sessions.size(), 2u) << "the one from before and the next run's";
    EXPECT_EQ(answers_of(rows, rows.sessions[1].id), (std::vector<std::pair<std::string, bool>>{{"knight", true}}));
    EXPECT_FALSE(rows.sessions[1].incomplete);
  }

  TemporaryState state_;
  QuietDevices devices_;
  const OneWordFile words_{state_};
  std::unique_ptr<ReadLockHolder> holder_;
};

TEST_F(LockedHistory, QuitGivesTheTerminalBackAtOnceAndSaysTheAnswersWereNotKept) {
  HistoryDrill d(history_drill_options(devices_, state_, words_));
  ASSERT_NO_FATAL_FAILURE(two_answers_to_the_results(d));
  PtyTerminal& t = d.terminal();
  t.send("4\r");
  ASSERT_TRUE(t.wait_for_text("Press Any Key to leave program...", 10));
  const auto key = Clock::now();
  t.send(" ");
  expect_bounded(time_the_way_out(t, key));
  EXPECT_EQ(t.wait_exit(1), 0);
  expect_answers_not_kept_line(t);
  expect_next_run_keeps_its_answers();
}

TEST_F(LockedHistory, SigtermAtTheResultsGivesTheTerminalBackAtOnceAndSaysTheAnswersWereNotKept) {
  HistoryDrill d(history_drill_options(devices_, state_, words_));
  ASSERT_NO_FATAL_FAILURE(two_answers_to_the_results(d));
  PtyTerminal& t = d.terminal();
  const auto signal_sent = Clock::now();
  t.signal(SIGTERM);
  expect_bounded(time_the_way_out(t, signal_sent));
  EXPECT_EQ(t.wait_exit(1), 128 + SIGTERM);
  expect_answers_not_kept_line(t);
  expect_next_run_keeps_its_answers();
}

TEST_F(LockedHistory, AnswersHeldBackByTheLockAreKeptOnceItGoes) {
  HistoryDrill d(history_drill_options(devices_, state_, words_));
  ASSERT_NO_FATAL_FAILURE(d.begin(3));
  ASSERT_NO_FATAL_FAILURE(d.answer("knight"));
  d.go_on();
  ASSERT_NO_FATAL_FAILURE(d.answer("nite"));
  holder_->release();
  d.go_on();
  ASSERT_NO_FATAL_FAILURE(d.answer("knigt"));
  ASSERT_NO_FATAL_FAILURE(d.to_results());
  d.terminal().signal(SIGTERM);
  EXPECT_EQ(d.terminal().wait_exit(10), 128 + SIGTERM);
  EXPECT_EQ(printed_after_restore(d.terminal()), "") << "nothing was lost";
  const HistoryRows rows = read_back(state_);
  ASSERT_EQ(rows.sessions.size(), 2u);
  EXPECT_EQ(answers_of(rows, rows.sessions[1].id),
            (std::vector<std::pair<std::string, bool>>{{"knight", true}, {"nite", false}, {"knigt", false}}));
  EXPECT_FALSE(rows.sessions[1].incomplete);
}

// The built program with --dictation over a one-word file and its sound
// into ALSA's file PCM, written to `sink`.
class SpokenSink : public ::testing::Test {
 protected:
  PtyTerminal::Options dictation(const std::string& sink) {
    std::ofstream(dir_ / "asound.conf") << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n  file \""
                                        << sink << "\"\n  format \"raw\"\n}\n";
    std::ofstream(dir_ / "words.txt") << "knight\n";
    PtyTerminal::Options o = quiet_.options();
    for (auto& [name, value] : o.environment)
      if (name == "ALSA_CONFIG_PATH") value = (dir_ / "asound.conf").string();
    o.environment.emplace_back("ESPEAK_DATA_PATH", "");
    o.arguments = {"--dictation", "--voice", "en", "--no-history", "--words", (dir_ / "words.txt").string()};
    return o;
  }

  // From the title to the entry of the one word, said.
  static void to_the_entry(PtyTerminal& t) {
    ASSERT_NO_FATAL_FAILURE(begin_one_word_session(t));
    ASSERT_TRUE(t.wait_for([&] { return t.pc_text(25, 5, 36, 40) == " Type in word and press [ENTER] "; }, 15));
  }

  QuietDevices quiet_;
  TemporaryFolder folder_{"orthix-way-out"};
  const fs::path dir_ = folder_.path();
};

// A sink that never reads: a command that notes its process id and sleeps.
class StuckSinkDictation : public SpokenSink {
 protected:
  void TearDown() override {
    const std::string pid = read_text(dir_ / "sink.pid");
    if (!pid.empty()) kill(static_cast<pid_t>(std::stol(pid)), SIGKILL);
  }
  PtyTerminal::Options options() {
    return dictation("|echo $$ > " + (dir_ / "sink.pid").string() + "; exec sleep 100000");
  }
  // Twenty F5 presses at the entry, each read before the next.
  static void press_f5_twenty_times(PtyTerminal& t) {
    for (int i = 0; i < 20; ++i) {
      t.send(kF5);
      t.drain_for(0.02);
    }
  }
};

TEST_F(StuckSinkDictation, CtrlCAfterTwentyF5GivesTheTerminalBackAtOnce) {
  PtyTerminal t(options());
  ASSERT_NO_FATAL_FAILURE(to_the_entry(t));
  press_f5_twenty_times(t);
  const auto key = Clock::now();
  t.send("\x03");
  expect_bounded(time_the_way_out(t, key));
}

TEST_F(StuckSinkDictation, SigtermAfterTwentyF5GivesTheTerminalBackAtOnce) {
  PtyTerminal t(options());
  ASSERT_NO_FATAL_FAILURE(to_the_entry(t));
  press_f5_twenty_times(t);
  const auto signal_sent = Clock::now();
  t.signal(SIGTERM);
  expect_bounded(time_the_way_out(t, signal_sent));
  EXPECT_EQ(t.wait_exit(1), 128 + SIGTERM);
}

// Reads the FIFO behind the sound device at a real device's rate (48,000
// 16-bit frames a second) and notes when each sample of speech (neither
// silence nor the tones' square wave) arrives.
class RealRateReader {
 public:
  explicit RealRateReader(const fs::path& fifo) : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK)) {
    thread_ = std::thread([this] { run(); });
  }
  ~RealRateReader() {
    stop_ = true;
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  RealRateReader(const RealRateReader&) = delete;
  RealRateReader& operator=(const RealRateReader&) = delete;

  // The last moment speech arrived (the reader's start when none has).
  Clock::time_point last_speech() {
    std::lock_guard lock(mutex_);
    return last_speech_;
  }

 private:
  static constexpr double kBytesPerSecond = 48000.0 * 2;

  void run() {
    const auto began = Clock::now();
    double taken = 0;
    std::vector<std::int16_t> buffer(960);
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const double due = seconds_since(began) * kBytesPerSecond - taken;
      if (due < 2) continue;
      const auto want = std::min(buffer.size() * 2, static_cast<std::size_t>(due) & ~std::size_t{1});
      const ssize_t got = ::read(fd_, buffer.data(), want);
      if (got <= 0) {
        taken += due;  // a device plays on (silence) when nothing comes
        continue;
      }
      taken += static_cast<double>(got);
      for (std::size_t i = 0; i < static_cast<std::size_t>(got) / 2; ++i) {
        const std::int16_t v = buffer[i];
        if (v != 0 && v != 3277 && v != -3277) {
          std::lock_guard lock(mutex_);
          last_speech_ = Clock::now();
        }
      }
    }
  }

  int fd_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  Clock::time_point last_speech_ = Clock::now();
  std::thread thread_;
};

TEST_F(SpokenSink, F5HeldForTenSecondsQueuesAtMostTwoSayingsAndMemoryStaysFlat) {
  const fs::path fifo = dir_ / "sound.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  RealRateReader reader(fifo);
  PtyTerminal::Options options = dictation(fifo.string());
  // Under AddressSanitizer freed memory is held back in a quarantine, which
  // would count as the program's: the program's own memory is measured.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  options.environment.emplace_back("ASAN_OPTIONS", std::string(sanitizer != nullptr ? sanitizer : "") +
                                                       ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  PtyTerminal t(options);
  ASSERT_NO_FATAL_FAILURE(to_the_entry(t));
  t.drain_for(2.0);  // the word's first saying is over
  const long before = resident_kib(t.pid());
  ASSERT_GT(before, 0);
  // Held down: the terminal's key repeat, thirty presses a second.
  const auto hold = Clock::now();
  while (seconds_since(hold) < 10.0) {
    t.send(kF5);
    t.drain_for(1.0 / 30);
  }
  const auto released = Clock::now();
  // A saying of "knight" lasts well under a second; the FIFO holds 0.68 s
  // of sound ahead of the reader. With two sayings queued at the release
  // at most, the speech is over within three seconds of it.
  t.drain_for(4.0);
  const double speech_after = std::chrono::duration<double>(reader.last_speech() - released).count();
  EXPECT_GT(std::chrono::duration<double>(reader.last_speech() - hold).count(), 0) << "F5 was heard";
  EXPECT_LT(speech_after, 3.0) << "speech went on after the release";
  const long after = resident_kib(t.pid());
  EXPECT_LT(after - before, 1024) << before << " KiB before, " << after << " KiB after";
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10), 128 + SIGTERM);
}

}  // namespace
}  // namespace orthix::testing
