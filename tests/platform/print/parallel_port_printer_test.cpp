// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The parallel-port printer: how the status register reads as ready, and the
// printout written to a named pipe standing in for the port, including a
// reader that stops taking bytes.
#include "platform/print/parallel_port_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>

#include "tests/platform/support/temporary_folder.h"

namespace orthix {
namespace {

using testing::TemporaryFolder;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(PortStatusByte, ReadyOnlyWhenNotBusySelectedWithoutErrorAndWithPaper) {
  struct Case {
    int reg;
    int expected;
  };
  const Case cases[] = {
      {0xDF, 223},   // idle, ready, reserved bits set
      {0xD8, 223},   // ready with the reserved bits reading 0
      {0x98, 223},   // ready during an acknowledge pulse
      {0x5F, 0x5F},  // busy
      {0xFF, 0xFF},  // paper end
      {0xCF, 0xCF},  // not selected (off line)
      {0xD7, 0xD7},  // error
      {0x00, 0x00},
  };
  for (const Case& c : cases) EXPECT_EQ(port_status_byte(c.reg), c.expected) << "register " << c.reg;
}

TEST(ParallelPortPrinter, NoPortNoPrinter) { EXPECT_EQ(ParallelPortPrinter::open("/nonexistent/lp0"), nullptr); }

// A named pipe in a folder of its own, read from this end.
class PipePort : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_ / "lp0";
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
  }
  void TearDown() override {
    if (reader_ >= 0) close(reader_);
  }

  // Reads until `count` bytes have come or `limit` has passed.
  std::string read_bytes(std::size_t count, std::chrono::milliseconds limit = 10s) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (got.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left <= 0ms) break;
      pollfd p{reader_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      if (!append_waiting(got)) break;
    }
    return got;
  }
  // Everything the pipe holds now.
  std::string read_waiting() {
    std::string got;
    while (append_waiting(got)) {
    }
    return got;
  }
  bool append_waiting(std::string& got) {
    char buf[65536];
    const ssize_t n = read(reader_, buf, sizeof buf);
    if (n <= 0) return false;
    got.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  TemporaryFolder folder_{"orthix-lp"};
  const fs::path dir_ = folder_.path();
  fs::path path_;
  int reader_ = -1;
};

TEST_F(PipePort, APrintoutArrivesWholeAndInOrder) {
  auto printer = ParallelPortPrinter::open(path_.string());
  ASSERT_NE(printer, nullptr);
  // A pipe is no port: its status cannot be read, so it is not ready.
  EXPECT_NE(printer->status(), kPrinterReady);
  EXPECT_TRUE(printer->print("line one\r\n" + std::string(60, 'x') + "\r\n"));
  EXPECT_EQ(read_bytes(72), "line one\r\n" + std::string(60, 'x') + "\r\n");
}

TEST_F(PipePort, APrinterThatTakesNothingIsAbandonedAndTheNextPrintoutGoes) {
  auto printer = ParallelPortPrinter::open(path_.string(), 0.3);
  ASSERT_NE(printer, nullptr);
  const std::string big(1 << 20, 'y');  // far more than the pipe holds
  auto done = std::async(std::launch::async, [&] { return printer->print(big); });
  const bool returned = done.wait_for(10s) == std::future_status::ready;
  if (!returned) read_bytes(big.size());  // let a hung finish end
  ASSERT_TRUE(returned);
  EXPECT_FALSE(done.get()) << "an abandoned printout is not printed";
  const std::string first = read_waiting();
  EXPECT_LT(first.size(), big.size());
  EXPECT_EQ(first, big.substr(0, first.size()));

  EXPECT_TRUE(printer->print("next\r\n"));
  EXPECT_EQ(read_bytes(6), "next\r\n");
}

}  // namespace
}  // namespace orthix
