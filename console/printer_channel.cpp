// The printer line: the screen's fit rule, zones and tabs on 80 columns, with
// CR LF sent at once after the 80th character instead of a pending wrap.
#include "console/printer_channel.h"

#include "console/print_moves.h"
#include "console/text_helpers.h"

namespace orthix {

void PrinterChannel::put(char c) {
  printout_ += c;
  if (++column_ > kWidth) end_line();
}

void PrinterChannel::write_text(std::string_view text) {
  if (starts_new_line(text.size(), column_, kWidth)) end_line();
  for (char ch : text) put(ch);
}

void PrinterChannel::end_line() {
  printout_ += "\r\n";
  column_ = 1;
}

void PrinterChannel::write_line(std::string_view text) {
  write_text(text);
  end_line();
}

void PrinterChannel::write_number(std::int16_t n) { write_text(format_number(n)); }

void PrinterChannel::carry_out(PrintMove move) {
  if (move.end_line) end_line();
  for (int i = 0; i < move.blanks; ++i) put(' ');
}

void PrinterChannel::write_zoned(std::string_view text) {
  write_text(text);
  carry_out(zone_move(column_, kWidth));
}

void PrinterChannel::tab_to(int n) { carry_out(tab_move(n, column_, kWidth)); }

std::string PrinterChannel::take_printout() {
  std::string s;
  s.swap(printout_);
  return s;
}

}  // namespace orthix
