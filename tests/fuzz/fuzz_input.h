// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reads fuzzer bytes as a sequence of small choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orthix::fuzzing {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
  // A value from lo to hi inclusive.
  int in_range(int lo, int hi) { return lo + static_cast<int>(word() % static_cast<unsigned>(hi - lo + 1)); }
  std::string text(std::size_t max_length) {
    std::string s;
    const std::size_t n = byte() % (max_length + 1);
    for (std::size_t i = 0; i < n && !empty(); ++i) s += static_cast<char>(byte());
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace orthix::fuzzing
