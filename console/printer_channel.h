// The printer channel: the screen's placement rules on an 80-column line with
// its own column, CR LF line ends and no pending wrap. It keeps the whole
// printout; the console hands it to the host's printer when it ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/print_moves.h"

namespace orthix {

class PrinterChannel {
 public:
  static constexpr int kWidth = 80;

  void write_text(std::string_view text);
  void end_line();
  void write_line(std::string_view text);
  void write_number(std::int16_t n);
  void write_zoned(std::string_view text);
  void tab_to(int n);

  int column() const { return column_; }
  // The printout so far.
  const std::string& printout() const { return printout_; }
  // The printout so far, which starts afresh.
  std::string take_printout();

 private:
  void put(char c);
  void carry_out(PrintMove move);
  int column_ = 1;
  std::string printout_;
};

}  // namespace orthix
