// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The score and the first 50 missed words on one 80-column screen, three to
// a row in fixed 14-column zones, until a key is pressed.
#include "reports/missed_on_screen.h"

#include "console/pc_color.h"
#include "reports/score_heading.h"
#include "widgets/drawing.h"

namespace orthix {

namespace {

constexpr int kFullRows = 16;  // rows 5-20: slots 1-48

}  // namespace

void list_missed_on_screen(Console& console, const SessionRecord& session) {
  const auto& slot = session.missed_words;
  console.set_color(pc::white, pc::blue);
  console.clear_screen();
  console.set_color(pc::yellow);
  for (const HeadingLine& line : score_heading(session)) {
    console.tab_to(line.tab_column);
    console.write_text(line.text);
    if (line.number) console.write_number(*line.number);
    console.end_line();
  }
  console.set_color(pc::magenta);
  console.write_line(double_rule(80));
  console.set_color(pc::white);
  // The empty first zone moves every row on to column 15; an empty slot still
  // takes its zone, so the words after it stay in their columns.
  for (int k = 0; k < kFullRows; ++k) {
    console.write_zoned("");
    console.write_zoned(slot[3 * static_cast<std::size_t>(k) + 1]);
    console.write_zoned(slot[3 * static_cast<std::size_t>(k) + 2]);
    console.write_line(slot[3 * static_cast<std::size_t>(k) + 3]);
  }
  console.write_zoned("");
  console.write_zoned(slot[49]);
  console.write_line(slot[50]);
  // Row 25 is not cleared: the rest of it keeps the results screen's bar.
  console.locate(25, 2);
  console.write_text("Press Any Key...");
  console.wait_key();
}

}  // namespace orthix
