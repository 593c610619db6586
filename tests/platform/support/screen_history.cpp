// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The replay emulator: libvterm reports every cell it changes at once, and
// each change of a followed row is kept as a copy of the whole row.
#include "tests/platform/support/screen_history.h"

#include <vterm.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orthix::testing {
namespace {

bool same(const RowCells& a, const RowCells& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ScreenCell& x, const ScreenCell& y) {
    return x.glyph == y.glyph && x.foreground == y.foreground && x.background == y.background && x.blink == y.blink &&
           x.bold == y.bold && x.reverse == y.reverse;
  });
}

int on_damage(VTermRect rect, void* user) {
  static_cast<ScreenHistory*>(user)->changed(rect.start_row + 1, rect.end_row + 1);
  return 1;
}

}  // namespace

ScreenHistory::ScreenHistory(const PtyTerminal& terminal, std::vector<int> rows) : terminal_(terminal) {
  for (int row : rows) rows_.push_back(Followed{row, {}});
  vt_ = vterm_new(terminal.rows(), terminal.columns());
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen_, 1);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.damage = &on_damage;
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Every change reported as it happens, not merged into larger areas.
  vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_CELL);
  vterm_screen_reset(screen_, 1);
  update();
  recording_ = true;
  clear();
}

ScreenHistory::~ScreenHistory() { vterm_free(vt_); }

void ScreenHistory::update() {
  const std::string& transcript = terminal_.transcript();
  if (transcript.size() <= taken_) return;
  vterm_input_write(vt_, transcript.data() + taken_, transcript.size() - taken_);
  taken_ = transcript.size();
}

void ScreenHistory::clear() {
  update();
  for (Followed& f : rows_) f.states = {snapshot(f.row)};
}

const std::vector<RowCells>& ScreenHistory::states(int row) {
  update();
  return followed(row).states;
}

bool ScreenHistory::seen(int row, const std::function<bool(const RowCells&)>& test) {
  const std::vector<RowCells>& all = states(row);
  return std::any_of(all.begin(), all.end(), test);
}

void ScreenHistory::changed(int first_row, int end_row) {
  if (!recording_) return;
  for (Followed& f : rows_) {
    if (f.row < first_row || f.row >= end_row) continue;
    RowCells now = snapshot(f.row);
    if (f.states.empty() || !same(f.states.back(), now)) f.states.push_back(std::move(now));
  }
}

RowCells ScreenHistory::snapshot(int row) const {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  RowCells cells;
  for (int column = 1; column <= columns; ++column) cells.push_back(screen_cell_at(screen_, row, column));
  return cells;
}

ScreenHistory::Followed& ScreenHistory::followed(int row) {
  for (Followed& f : rows_) {
    if (f.row == row) return f;
  }
  throw std::logic_error("row " + std::to_string(row) + " is not followed");
}

}  // namespace orthix::testing
