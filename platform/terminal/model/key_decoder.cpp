// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Key sequences of xterm, VTE, Konsole, kitty, tmux, screen, rxvt and the
// Linux console, read as ANSI control sequences (ESC [ ... final, ESC O final)
// and looked up in tables; UTF-8 characters become code-page-437 codes.
#include "platform/terminal/model/key_decoder.h"

#include <array>
#include <cstdint>
#include <optional>

#include "console/cp437_table.h"
#include "console/text_units.h"
#include "console/utf8.h"

namespace orthix {
namespace {

using Status = DecodedKey::Status;

constexpr char kEsc = 0x1B;
constexpr char kBel = 0x07;

DecodedKey complete(KeyPress key, std::size_t length) { return {Status::complete, key, length}; }
DecodedKey rejected(std::size_t length) { return {Status::rejected, KeyPress{}, length}; }
DecodedKey partial() { return {Status::partial, KeyPress{}, 0}; }
DecodedKey esc_key() { return complete(KeyPress::character(27), 1); }

// The PC's Alt scan codes of the letter rows, the digit row, '-' and '='.
constexpr std::string_view kAltRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm", "1234567890-="};
constexpr std::uint8_t kAltRowStarts[] = {16, 30, 44, 120};

std::optional<std::uint8_t> alt_scan_code(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::size_t row = 0; row < std::size(kAltRows); ++row) {
    if (const std::size_t at = kAltRows[row].find(c); at != std::string_view::npos) {
      return static_cast<std::uint8_t>(kAltRowStarts[row] + at);
    }
  }
  return std::nullopt;
}

// A key and, where the PC has one, its Ctrl form (0: the combination is
// refused, as the PC keyboard gives no code for it).
struct KeyForms {
  std::uint8_t plain = 0;
  std::uint8_t ctrl = 0;
};

// ESC [ n ~ (VT220 style, also rxvt's ESC [ n ^ and ESC [ n $).
struct TildeKey {
  int number;
  KeyForms forms;
};
// clang-format off
constexpr std::array<TildeKey, 22> kTildeKeys = {{
    {1, {scan::home, scan::ctrl_home}},       {2, {scan::insert, 0}},
    {3, {scan::del, 0}},                      {4, {scan::end, scan::ctrl_end}},
    {5, {scan::page_up, scan::ctrl_page_up}}, {6, {scan::page_down, scan::ctrl_page_down}},
    {7, {scan::home, scan::ctrl_home}},       {8, {scan::end, scan::ctrl_end}},
    {11, {scan::f1, 0}},                      {12, {scan::f1 + 1, 0}},
    {13, {scan::f1 + 2, 0}},                  {14, {scan::f1 + 3, 0}},
    {15, {scan::f1 + 4, 0}},                  {17, {scan::f1 + 5, 0}},
    {18, {scan::f1 + 6, 0}},                  {19, {scan::f1 + 7, 0}},
    {20, {scan::f1 + 8, 0}},                  {21, {scan::f10, 0}},
    {23, {scan::f11, 0}},                     {24, {scan::f12, 0}},
    {25, {0, 0}},                             {26, {0, 0}},
}};
// clang-format on

// ESC [ letter and ESC O letter (cursor keys, Home, End, F1-F4).
struct LetterKey {
  char letter;
  KeyForms forms;
};
constexpr std::array<LetterKey, 10> kLetterKeys = {{
    {'A', {scan::up, 0}},
    {'B', {scan::down, 0}},
    {'C', {scan::right, scan::ctrl_right}},
    {'D', {scan::left, scan::ctrl_left}},
    {'H', {scan::home, scan::ctrl_home}},
    {'F', {scan::end, scan::ctrl_end}},
    {'P', {scan::f1, 0}},
    {'Q', {scan::f1 + 1, 0}},
    {'R', {scan::f1 + 2, 0}},
    {'S', {scan::f1 + 3, 0}},
}};

// The numeric keypad in application mode: ESC O letter for a character.
constexpr std::string_view kKeypadLetters = "jklmnopqrstuvwxyX";
constexpr std::string_view kKeypadCharacters = "*+,-./0123456789=";

std::optional<KeyForms> letter_key(char letter) {
  for (const LetterKey& k : kLetterKeys) {
    if (k.letter == letter) return k.forms;
  }
  return std::nullopt;
}

std::optional<KeyForms> tilde_key(int number) {
  for (const TildeKey& k : kTildeKeys) {
    if (k.number == number) return k.forms;
  }
  return std::nullopt;
}

enum class Modifier { none, shift, ctrl, refused };

// The xterm modifier parameter: 1 none, 2 Shift, 5 Ctrl; any other
// combination gives no PC code.
Modifier modifier_of(int parameter) {
  switch (parameter) {
    // clang-format off
    case -1: case 1: return Modifier::none;
    case 2: return Modifier::shift;
    case 5: return Modifier::ctrl;
    default: return Modifier::refused;
      // clang-format on
  }
}

bool is_function_key(std::uint8_t scan_code) {
  return (scan_code >= scan::f1 && scan_code <= scan::f10) || scan_code == scan::f11 || scan_code == scan::f12;
}

DecodedKey from_forms(std::optional<KeyForms> forms, Modifier modifier, std::size_t length) {
  if (!forms || modifier == Modifier::refused) return rejected(length);
  // Shift leaves the cursor and editing keys as they are on the PC; Shift
  // with a function key is a key of its own that the program never uses.
  if (modifier == Modifier::shift && is_function_key(forms->plain)) return rejected(length);
  const std::uint8_t code = modifier == Modifier::ctrl ? forms->ctrl : forms->plain;
  if (code == 0) return rejected(length);
  return complete(KeyPress::special(code), length);
}

// Up to two numeric parameters of a control sequence; -1 where one is absent.
// False when the parameters are not plain numbers (a private leader).
bool read_parameters(std::string_view text, std::array<int, 2>& out) {
  out = {-1, -1};
  std::size_t n = 0;
  for (char c : text) {
    if (c == ';') {
      if (++n >= out.size()) return false;
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      out[n] = out[n] < 0 ? digit : out[n] * 10 + digit;
      if (out[n] > 9999) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
DecodedKey decode_linux_function_key(std::string_view bytes, bool input_paused) {
  if (bytes.size() == 3) return input_paused ? rejected(3) : partial();
  const char c = bytes[3];
  if (c >= 'A' && c <= 'E') return complete(KeyPress::special(static_cast<std::uint8_t>(scan::f1 + (c - 'A'))), 4);
  return rejected(c >= 0x40 && c <= 0x7E ? 4 : 3);
}

// How far a control sequence's parameter and intermediate bytes run from
// bytes[2], however many: end is where its final byte stands (bytes.size()
// while it is unfinished); broken, a byte that cannot continue a sequence
// stands there instead.
struct SequenceScan {
  std::size_t end = 0;
  bool broken = false;
};

SequenceScan scan_sequence(std::string_view bytes) {
  std::size_t i = 2;
  bool plain_digits = true;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // rxvt ends its Shift sequences with '$' after plain digits; elsewhere
    // it is an intermediate byte (as in the mode reports ESC [ ? n ; m $ y).
    if (c == '$' && plain_digits && i > 2) break;
    if (c >= 0x40 && c <= 0x7E) break;
    if (c < 0x20 || c > 0x3F) return {i, true};
    plain_digits = plain_digits && c >= '0' && c <= '9';
    ++i;
  }
  return {i, false};
}

// ESC [ number ~ (xterm, with ; modifier), and rxvt's ^ (Ctrl) and $ (Shift).
DecodedKey tilde_sequence_key(char final_byte, const std::array<int, 2>& p, std::size_t length) {
  Modifier m = modifier_of(p[1]);
  if (final_byte == '^') m = p[1] < 0 ? Modifier::ctrl : Modifier::refused;
  if (final_byte == '$') m = p[1] < 0 ? Modifier::shift : Modifier::refused;
  return from_forms(tilde_key(p[0]), m, length);
}

// The key of a whole control sequence of length bytes with parameters p.
DecodedKey sequence_key(std::string_view bytes, std::size_t length, const std::array<int, 2>& p, bool input_paused) {
  const char final_byte = bytes[length - 1];
  if (final_byte == '~' || final_byte == '^' || final_byte == '$') return tilde_sequence_key(final_byte, p, length);
  if (final_byte == 'Z') return p[0] < 0 ? complete(KeyPress::special(scan::shift_tab), length) : rejected(length);
  if (final_byte == 'M') {
    // A mouse report carries three more bytes; the program never asks for one.
    if (bytes.size() >= length + 3) return rejected(length + 3);
    return input_paused ? rejected(bytes.size()) : partial();
  }
  // rxvt's Shift with the cursor keys: ESC [ a to ESC [ d.
  if (final_byte >= 'a' && final_byte <= 'd' && p[0] < 0) {
    return from_forms(letter_key(static_cast<char>(final_byte - 'a' + 'A')), Modifier::shift, length);
  }
  // ESC [ letter, ESC [ 1 ; modifier letter, or the older ESC [ modifier letter.
  if (p[1] >= 0 && p[0] != 1) return rejected(length);
  if (p[0] == 1 && p[1] < 0) return rejected(length);
  const int modifier = p[1] >= 0 ? p[1] : (p[0] > 1 ? p[0] : -1);
  return from_forms(letter_key(final_byte), modifier_of(modifier), length);
}

// ESC [ ... : bytes[0] is ESC, bytes[1] is '['. A sequence the program does
// not know is dropped whole.
DecodedKey decode_csi(std::string_view bytes, bool input_paused) {
  if (bytes.size() >= 3 && bytes[2] == '[') return decode_linux_function_key(bytes, input_paused);
  const SequenceScan scan = scan_sequence(bytes);
  if (scan.broken) return rejected(scan.end);  // drop what came before the byte that cannot continue it
  if (scan.end == bytes.size()) return input_paused ? rejected(scan.end) : partial();
  const std::size_t length = scan.end + 1;
  std::array<int, 2> p{};
  if (!read_parameters(bytes.substr(2, scan.end - 2), p)) return rejected(length);
  return sequence_key(bytes, length, p, input_paused);
}

// Esc and one more key: Alt with a letter, a digit, '-' or '=' is that
// key's Alt scan code; any other Alt combination is dropped whole.
DecodedKey decode_alt(std::string_view bytes, bool input_paused) {
  const auto c = static_cast<unsigned char>(bytes[1]);
  if (c == static_cast<unsigned char>(kEsc)) return esc_key();  // Esc pressed twice, or Esc before a sequence
  if (c >= 0x80) {
    const Utf8Sequence s = decode_utf8(bytes.substr(1));
    if (s.status == Utf8Sequence::Status::partial && !input_paused) return partial();
    return rejected(1 + s.length);
  }
  if (const std::optional<std::uint8_t> code = alt_scan_code(static_cast<char>(c))) {
    return complete(KeyPress::special(*code), 2);
  }
  return rejected(2);
}

// ESC O ... : bytes[0] is ESC, bytes[1] is 'O'.
DecodedKey decode_ss3(std::string_view bytes, bool input_paused) {
  std::size_t i = 2;
  // Some terminals put the modifier between O and the letter (ESC O 5 D).
  while (i < bytes.size() && i < 6 && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  // ESC O alone, after the pause, is Alt-O; with digits it is an unfinished key.
  if (i == bytes.size()) return input_paused ? (i == 2 ? decode_alt(bytes, true) : rejected(i)) : partial();
  const char c = bytes[i];
  const std::size_t length = i + 1;
  if (!(c >= 0x40 && c <= 0x7E)) return rejected(i);
  int modifier = -1;
  if (i > 2) {
    std::array<int, 2> p{};
    if (!read_parameters(bytes.substr(2, i - 2), p)) return rejected(length);
    modifier = p[0];
  }
  if (c == 'M') return modifier < 0 ? complete(KeyPress::character(13), length) : rejected(length);
  // rxvt's Ctrl with the cursor keys: ESC O a to ESC O d.
  if ((c == 'c' || c == 'd') && modifier < 0) {
    return from_forms(letter_key(static_cast<char>(c - 'a' + 'A')), Modifier::ctrl, length);
  }
  const std::size_t keypad = kKeypadLetters.find(c);
  if (keypad != std::string_view::npos && modifier < 0) {
    return complete(KeyPress::character(static_cast<std::uint8_t>(kKeypadCharacters[keypad])), length);
  }
  return from_forms(letter_key(c), modifier_of(modifier), length);
}

// The strings a terminal sends as reports (window title and colour answers,
// capabilities): OSC ends at BEL or ST (ESC \\), DCS, SOS, PM and APC at ST.
std::optional<KeyDecoder::ControlString> control_string_kind(char introducer) {
  switch (introducer) {
    case ']':
      return KeyDecoder::ControlString::osc;
    case 'P':
    case 'X':
    case '^':
    case '_':
      return KeyDecoder::ControlString::other;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The body of a control string from bytes[from]: the whole string with its
// terminator is dropped; an Esc that does not begin ST ends it without being
// part of it. Unfinished, it is held up to kLongestHeldString bytes and then
// dropped while the string stays open; a pause drops it whole.
DecodedKey KeyDecoder::decode_control_string(std::string_view bytes, std::size_t from, ControlString kind,
                                             bool input_paused) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kBel && kind == ControlString::osc) return close_string(i + 1);
    if (kind == ControlString::csi && c >= 0x40 && c <= 0x7E) return close_string(i + 1);
    if (c != kEsc) continue;
    if (i + 1 == bytes.size()) break;  // perhaps the first byte of ST
    return close_string(bytes[i + 1] == '\\' ? i + 2 : i);
  }
  if (input_paused) return close_string(bytes.size());
  if (bytes.size() <= kLongestHeldString) return partial();
  open_string_ = kind;
  const std::size_t held = bytes.back() == kEsc ? bytes.size() - 1 : bytes.size();
  return rejected(held);
}

DecodedKey KeyDecoder::close_string(std::size_t length) {
  open_string_ = ControlString::none;
  return rejected(length);
}

namespace {

DecodedKey decode_escape(std::string_view bytes, bool input_paused) {
  if (bytes.size() == 1) return input_paused ? esc_key() : partial();
  if (bytes[1] == '[') return decode_csi(bytes, input_paused);
  if (bytes[1] == 'O') return decode_ss3(bytes, input_paused);
  return decode_alt(bytes, input_paused);
}

// A typed character: its code-page-437 code, or the character itself
// (text_units.h) where the code page lacks it.
DecodedKey typed(char32_t character, std::size_t length) {
  if (const std::optional<std::uint8_t> code = cp437_exact_code(character)) {
    return complete(KeyPress::character(*code), length);
  }
  const TextUnit unit = beyond_unit(encode_utf8(character));
  return unit != 0 ? complete(KeyPress::beyond_character(unit), length) : rejected(length);
}

// One UTF-8 character as its code-page-437 code, or as itself.
DecodedKey decode_typed_character(std::string_view bytes, bool input_paused) {
  const Utf8Sequence s = decode_utf8(bytes);
  switch (s.status) {
    case Utf8Sequence::Status::partial:
      return input_paused ? rejected(s.length) : partial();
    case Utf8Sequence::Status::malformed:
      return rejected(s.length);
    case Utf8Sequence::Status::complete:
      break;
  }
  return typed(s.character, s.length);
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void KeyDecoder::define(std::string sequence, KeyPress key) {
  if (sequence.empty()) return;
  for (auto& entry : defined_) {
    if (entry.first == sequence) {
      entry.second = key;
      return;
    }
  }
  defined_.emplace_back(std::move(sequence), key);
}

// Sequences a terminal description names: the longest one that matches;
// partial while a longer one may still come; nothing when none can.
std::optional<DecodedKey> KeyDecoder::decode_defined(std::string_view bytes, bool input_paused) const {
  const std::pair<std::string, KeyPress>* match = nullptr;
  bool longer_possible = false;
  for (const auto& entry : defined_) {
    if (starts_with(bytes, entry.first)) {
      if (match == nullptr || entry.first.size() > match->first.size()) match = &entry;
    } else if (starts_with(entry.first, bytes)) {
      longer_possible = true;
    }
  }
  if (longer_possible && !input_paused) return partial();
  if (match != nullptr) return complete(match->second, match->first.size());
  return std::nullopt;
}

// bytes[0] is ESC.
DecodedKey KeyDecoder::decode_from_escape(std::string_view bytes, bool input_paused) {
  if (bytes.size() >= 2) {
    if (const std::optional<ControlString> kind = control_string_kind(bytes[1])) {
      return decode_control_string(bytes, 2, *kind, input_paused);
    }
  }
  // Alt with a character of a one-byte set is no Alt key: both bytes go.
  if (upper_half_ && bytes.size() >= 2 && static_cast<unsigned char>(bytes[1]) >= 0x80) return rejected(2);
  const DecodedKey d = decode_escape(bytes, input_paused);
  // A control sequence longer than can be held: dropped up to its final byte.
  if (d.status == Status::partial && bytes.size() > kLongestHeldString && bytes[1] == '[') {
    open_string_ = ControlString::csi;
    return rejected(bytes.size());
  }
  return d;
}

DecodedKey KeyDecoder::decode(std::string_view bytes, bool input_paused) {
  if (bytes.empty()) return partial();
  // The rest of a string too long to hold: its bytes up to the terminator.
  if (open_string_ != ControlString::none) return decode_control_string(bytes, 0, open_string_, input_paused);
  if (const std::optional<DecodedKey> named = decode_defined(bytes, input_paused)) return *named;

  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == static_cast<unsigned char>(kEsc)) return decode_from_escape(bytes, input_paused);
  if (first == 0x7F) return complete(KeyPress::character(8), 1);  // the Backspace key sends DEL
  if (first == 0) return rejected(1);
  if (first < 0x80) return complete(KeyPress::character(first), 1);
  if (upper_half_) {
    const char32_t character = (*upper_half_)[first - 0x80];
    return character != 0 ? typed(character, 1) : rejected(1);
  }
  return decode_typed_character(bytes, input_paused);
}

}  // namespace orthix
