// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer channel: the screen's placement rules on an 80-column line with
// its own column, CR LF line ends and no pending wrap. It keeps the whole
// printout; the console hands it to the host's printer when it ends.
#pragma once

#include <cstdint>
#include <string>

#include "console/print_line.h"

namespace orthix {

// The print-line writes (write_text, write_line, write_number, write_zoned,
// tab_to) come from PrintLine, on the printer column.
class PrinterChannel : public PrintLine<PrinterChannel> {
 public:
  static constexpr int kWidth = 80;

  // CR LF; the column goes back to 1.
  void end_line();

  int column() const { return column_; }
  static constexpr int width() { return kWidth; }
  // The printout so far (a character beyond the code page in it as in any
  // text, text_units.h).
  const std::string& printout() const { return printout_; }
  // The printout so far, which starts afresh.
  std::string take_printout();

 private:
  friend class PrintLine<PrinterChannel>;
  // One character; after the 80th of a line the line ends at once.
  void put_char(std::uint16_t unit);

  int column_ = 1;
  std::string printout_;
};

}  // namespace orthix
