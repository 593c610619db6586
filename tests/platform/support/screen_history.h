// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Every state some rows of the terminal went through, replayed from the
// program's output through a second emulator: for pictures that stand too
// briefly to be seen between two reads (a word shown for well under a
// millisecond at speed 1), and for screens a busy machine might only catch
// after they are gone.
#pragma once

#include <functional>
#include <vector>

#include "tests/platform/support/pty_terminal.h"

struct VTerm;
struct VTermScreen;

namespace orthix::testing {

using RowCells = std::vector<ScreenCell>;  // column 1 first

class ScreenHistory {
 public:
  // Follows the given rows (from 1) of a terminal whose size stays as it is,
  // taking in everything the program has written so far without recording it.
  ScreenHistory(const PtyTerminal& terminal, std::vector<int> rows);
  ~ScreenHistory();
  ScreenHistory(const ScreenHistory&) = delete;
  ScreenHistory& operator=(const ScreenHistory&) = delete;

  // Takes in what the program has written since the last look.
  void update();
  // Forgets the states recorded so far; each row's state after all the
  // output read so far becomes its first.
  void clear();
  // The states of a followed row since the last clear (output taken in
  // first), in order, a state repeated only when something else came between.
  const std::vector<RowCells>& states(int row);
  // Whether the row has been in a state that passes the test.
  bool seen(int row, const std::function<bool(const RowCells&)>& test);

  // Called by the emulator for every change; records the rows it touches.
  void changed(int first_row, int end_row);

 private:
  struct Followed {
    int row;
    std::vector<RowCells> states;
  };

  RowCells snapshot(int row) const;
  Followed& followed(int row);

  const PtyTerminal& terminal_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::size_t taken_ = 0;  // bytes of the transcript fed so far
  bool recording_ = false;
  std::vector<Followed> rows_;
};

}  // namespace orthix::testing
