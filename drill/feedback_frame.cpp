// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The frame and the closing legend shared by both feedback screens.
#include "drill/feedback_frame.h"

#include "console/pc_color.h"
#include "widgets/drawing.h"

namespace orthix {

void draw_feedback_frame(Console& console) {
  console.clear_screen();
  console.set_color(pc::cyan, std::nullopt);
  console.locate(1, 1);
  console.write_line(block_bar(40));
  console.locate(25, 1);
  console.write_text(block_bar(40));  // no line end: row 25 must not scroll
}

KeyPress wait_at_feedback_legend(Console& console) {
  console.set_color(pc::white, pc::cyan);
  console.locate(25, 1);
  console.write_text(" [Q]= Quit    [Any Other Key]= Continue ");
  const KeyPress key = console.wait_key();
  console.set_color(pc::white, pc::blue);
  return key;
}

}  // namespace orthix
