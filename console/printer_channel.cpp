// The printer line: the screen's fit rule, zones and tabs on 80 columns, with
// CR LF sent at once after the 80th character instead of a pending wrap.
#include "console/printer_channel.h"

#include <algorithm>

#include "console/text_helpers.h"

namespace orthix {

namespace {
constexpr int kZone = 14;
}

void PrinterChannel::put(char c) {
  output_ += c;
  if (++column_ > kWidth) end_line();
}

void PrinterChannel::write_text(std::string_view text) {
  const int c = column_ - 1;
  if (static_cast<long>(text.size()) > kWidth - c && c != 0) end_line();
  for (char ch : text) put(ch);
}

void PrinterChannel::end_line() {
  output_ += "\r\n";
  column_ = 1;
}

void PrinterChannel::write_line(std::string_view text) {
  write_text(text);
  end_line();
}

void PrinterChannel::write_number(std::int16_t n) { write_text(format_number(n)); }

void PrinterChannel::write_zoned(std::string_view text) {
  write_text(text);
  const int c = column_ - 1;
  const int b = kZone - (c % kZone);
  if (kWidth - c >= b + kZone) {
    for (int i = 0; i < b; ++i) put(' ');
  } else if (c != 0) {
    end_line();
  }
}

void PrinterChannel::tab_to(int n) {
  if (n < 0) n = 0;
  if (n > kWidth) n %= kWidth;
  const int t = std::max(n - 1, 0);
  int c = column_ - 1;
  if (c > t) {
    end_line();
    c = 0;
  }
  for (int i = c; i < t; ++i) put(' ');
}

std::string PrinterChannel::take_output() {
  std::string s;
  s.swap(output_);
  return s;
}

}  // namespace orthix
