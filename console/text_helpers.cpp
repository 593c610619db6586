// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Rounding, reading typed numbers, the print-number format, case changes.
#include "console/text_helpers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orthix {

std::int16_t round_half_even(double x) {
  if (std::isnan(x)) return 0;
  const double a = std::fabs(x);
  if (a >= 32768.0) return x < 0 ? std::int16_t{-32768} : std::int16_t{32767};
  double r = std::floor(a);
  const double fraction = a - r;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  const double signed_r = x < 0 ? -r : r;
  if (signed_r > 32767.0) return 32767;  // 32767.5 rounds to 32768
  return static_cast<std::int16_t>(signed_r);
}

namespace {

constexpr std::size_t kReadLimit = 128;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t' || c == 10 || c == 13; }

// The characters that make up the number, blanks dropped, cut at the limit.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}
  // The next character that is not a blank, without taking it; 0 at the end.
  unsigned char peek() {
    while (pos_ < text_.size() && is_blank(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : 0;
  }
  void take() { ++pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

int hex_value(unsigned char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// &H and &O numbers are 16-bit words, &HFFFF being -1 as on the PC; a word
// too large to hold counts as the largest number.
double parse_radix(NumberReader& in, int radix) {
  std::uint32_t value = 0;
  bool overflow = false;
  for (;;) {
    const unsigned char c = in.peek();
    const int digit = radix == 16 ? hex_value(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
    if (digit < 0) break;
    in.take();
    value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
    if (value > 0xFFFF) {
      overflow = true;
      value = 0xFFFF;
    }
  }
  if (overflow) return std::numeric_limits<double>::infinity();
  return value >= 0x8000 ? static_cast<double>(static_cast<int>(value) - 0x10000) : static_cast<double>(value);
}

// The exponent after a mantissa: E or D (either case), a sign and digits;
// 0 when there is none. Held within 100,000 either way, far past any double.
long long parse_exponent(NumberReader& in) {
  const unsigned char e = in.peek();
  if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return 0;
  in.take();
  bool negative = false;
  if (in.peek() == '-' || in.peek() == '+') {
    negative = in.peek() == '-';
    in.take();
  }
  long long exponent = 0;
  while (is_digit(in.peek())) {
    if (exponent < 100000) exponent = exponent * 10 + (in.peek() - '0');
    in.take();
  }
  return negative ? -exponent : exponent;
}

// The value of the decimal digits `mantissa` (no leading zeros) times ten
// to the `scale`, infinity when it is too large for a double.
double scaled_digits(const std::string& mantissa, long long scale) {
  const long long magnitude = static_cast<long long>(mantissa.size()) + scale;  // digits before the point
  if (magnitude > 400) return std::numeric_limits<double>::infinity();
  if (magnitude < -400) return 0.0;
  const std::string literal = mantissa + "e" + std::to_string(scale);
  double value = 0.0;
  const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  if (result.ec == std::errc::result_out_of_range) return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return value;
}

double parse_decimal(NumberReader& in) {
  std::string mantissa;
  bool negative = false;
  if (in.peek() == '-' || in.peek() == '+') {
    negative = in.peek() == '-';
    in.take();
  }
  long long decimal_shift = 0;  // power of ten the fraction digits carry
  while (is_digit(in.peek())) {
    mantissa += static_cast<char>(in.peek());
    in.take();
  }
  if (in.peek() == '.') {
    in.take();
    while (is_digit(in.peek())) {
      mantissa += static_cast<char>(in.peek());
      --decimal_shift;
      in.take();
    }
  }
  const long long exponent = mantissa.empty() ? 0 : parse_exponent(in);
  // Leading zeros say nothing; with no other digit the number is 0.
  const auto first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return 0.0;
  mantissa.erase(0, first);
  const double value = scaled_digits(mantissa, exponent + decimal_shift);
  return negative ? -value : value;
}

}  // namespace

double parse_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(static_cast<unsigned char>(text[start]))) ++start;
  NumberReader in(text.substr(start, kReadLimit));
  if (in.peek() == '&') {
    in.take();
    const unsigned char c = in.peek();
    if (c == 'H' || c == 'h') {
      in.take();
      return parse_radix(in, 16);
    }
    if (c == 'O' || c == 'o') in.take();
    return parse_radix(in, 8);
  }
  return parse_decimal(in);
}

std::string format_number(std::int16_t n) {
  const int v = n;
  std::string s = v < 0 ? "-" : " ";
  s += std::to_string(v < 0 ? -v : v);
  s += ' ';
  return s;
}

std::string to_upper(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

std::string to_lower(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

std::string fold_case(std::string_view text) {
  // Capital and small letter, by code.
  constexpr std::uint8_t kPairs[][2] = {{144, 130}, {142, 132}, {143, 134}, {146, 145},
                                        {128, 135}, {165, 164}, {153, 148}, {154, 129}};
  std::string s = to_lower(text);
  for (char& c : s) {
    for (const auto& pair : kPairs)
      if (static_cast<std::uint8_t>(c) == pair[0]) c = static_cast<char>(pair[1]);
  }
  return s;
}

}  // namespace orthix
