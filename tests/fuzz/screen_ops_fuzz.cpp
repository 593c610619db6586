// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen operations on arbitrary call sequences within their argument
// ranges: the print position always stays on the screen.
#include <cstdint>
#include <cstdlib>

#include "console/screen.h"
#include "fuzz_input.h"

using orthix::Screen;
using orthix::fuzzing::FuzzInput;

namespace {

// Runs after each operation and reads the position two ways, through position() and through each
// page's own copy, so a fault in either one aborts.
void check(const Screen& s) {
  const auto& pos = s.position();
  if (s.width() != 40 && s.width() != 80) std::abort();
  if (pos.row < 1 || pos.row > 25) std::abort();
  // One past the last column is accepted, 41 at width 40 and 81 at width 80, though locate below
  // is given columns up to the width only.
  if (pos.column < 1 || pos.column > s.width() + 1) std::abort();
  // Both pages are held to the current width: a column of 70 left on either one after a change
  // from 80 to 40 aborts at once, without waiting for set_pages.
  for (int page : {0, 1}) {
    const auto& p = s.page(page).position;
    if (p.row < 1 || p.row > 25 || p.column < 1 || p.column > s.width() + 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  Screen s;
  while (!in.empty()) {
    // The remainders 0 to 12 each have a case, so no byte is wasted; 18, for one, gives 5 and
    // locates. A new operation needs the divisor raised too.
    switch (in.byte() % 13) {
      case 0:
        s.set_width(in.byte() % 2 ? 80 : 40);
        break;
      case 1:
        s.set_pages(in.byte() % 2, in.byte() % 2);
        break;
      case 2:
        s.copy_page(in.byte() % 2, in.byte() % 2);
        break;
      case 3:
        s.clear_screen();
        break;
      case 4:
        s.set_color(in.in_range(0, 31), in.in_range(0, 15));
        break;
      case 5: {
        const int row = in.in_range(1, 25);
        // The limit is read anew each time, since an earlier case 0 may have changed the width.
        const int column = in.in_range(1, s.width());
        s.locate(row, column, in.byte() % 2, in.in_range(0, 31), in.in_range(0, 31));
        break;
      }
      case 6:
        s.write_text(in.text(200));
        break;
      case 7:
        s.end_line();
        break;
      case 8:
        s.write_line(in.text(100));
        break;
      case 9:
        s.write_number(static_cast<std::int16_t>(in.word()));
        break;
      case 10:
        s.write_zoned(in.text(40));
        break;
      case 11:
        // Unlike locate's column, this one is not kept to the width: 0xFFFF arrives as -1.
        s.tab_to(static_cast<std::int16_t>(in.word()));
        break;
      case 12:
        s.put_char(in.byte());
        break;
    }
    check(s);
  }
  return 0;
}
