// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Frames are composed from the picture and only the runs of cells that
// changed are painted; a blink phase looks at the blinking cells alone.
#include "platform/terminal/terminal_screen.h"

#include <utility>

#include "console/host.h"
#include "platform/terminal/model/blink_flip.h"
#include "platform/terminal/model/blink_timing.h"
#include "platform/terminal/model/cell_painter.h"

namespace orthix {

void TerminalScreen::open() {
  session_.open();
  measure();
}

void TerminalScreen::measure() {
  const CursesSession::Size size = session_.measure();
  rows_ = size.rows;
  columns_ = size.columns;
}

void TerminalScreen::paint(const std::vector<FrameRun>& runs) {
  const TerminalColours& colours = session_.colours();
  const CharacterReach& reach = session_.reach();
  for (const FrameRun& run : runs) {
    for (std::size_t i = 0; i < run.cells.size(); ++i) {
      session_.paint(run.row, run.column + static_cast<int>(i), paint_cell(run.cells[i], colours, reach));
    }
  }
}

void TerminalScreen::render() {
  if (!have_picture_) return;
  TerminalFrame frame = compose_frame(picture_, rows_, columns_, blink_on_);
  paint(changed_runs(shown_, frame));
  session_.send_update(frame);
  shown_ = std::move(frame);
}

// The same picture in the other blink phase: only its blinking cells are
// looked at (a blink pass at an open menu touches 36 cells, not 2,000).
void TerminalScreen::render_blink_phase() {
  if (shown_.rows != rows_ || shown_.columns != columns_) return render();
  paint(flip_blink_phase(shown_, blink_on_));
  session_.send_update(shown_);
}

void TerminalScreen::present(const Picture& picture, double now) {
  const bool same = have_picture_ && picture == picture_;
  const bool phase = blink_on_at(now);
  if (same && phase == blink_on_) return;
  blink_on_ = phase;
  if (same) return render_blink_phase();
  picture_ = picture;
  have_picture_ = true;
  blinking_ = has_blinking_cells(picture_);
  render();
}

void TerminalScreen::keep_blinking(double now) {
  if (blinking_ && blink_on_at(now) != blink_on_) {
    blink_on_ = !blink_on_;
    render_blink_phase();
  }
}

double TerminalScreen::next_blink(double now) const { return blinking_ ? next_blink_change(now) : kForever; }

void TerminalScreen::resize() {
  measure();
  shown_ = TerminalFrame{};
  session_.forget_shown();  // the terminal may have moved or dropped what it showed
  render();
}

// Going on after a stop (or any continue): the whole picture drawn afresh,
// at the size the terminal has now.
void TerminalScreen::resume() {
  if (session_.resume()) resize();
}

}  // namespace orthix
