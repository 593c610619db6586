// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A terminal smaller than the PC screen is asked to grow before anything is
// drawn, with the xterm window operation CSI 8 ; rows ; columns t (VTE-based
// terminals honour it, and xterm where window operations are allowed), and
// is given its own size back at the end. A terminal that does not grow
// within the wait is left as it is.
#pragma once

#include <optional>
#include <utility>

namespace orthix {

class TerminalSizeRequest {
 public:
  // When the terminal on standard output is smaller than 80 x 25, asks for
  // at least that (a larger side kept) and waits up to `seconds` for the
  // size to come; true when it grew.
  bool grow(double seconds);
  // The size the terminal had before it grew, asked for again, unless the
  // user has resized it since. Nothing when it did not grow; once only.
  void put_back();

 private:
  std::optional<std::pair<int, int>> before_;  // rows, columns
  std::pair<int, int> grown_{0, 0};
};

}  // namespace orthix
