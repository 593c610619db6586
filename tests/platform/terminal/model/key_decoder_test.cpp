// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The key decoder on the byte sequences real terminals send.
#include "platform/terminal/model/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "console/text_units.h"

namespace orthix {
namespace {

using Status = DecodedKey::Status;

// One row for a key that can be told without waiting. The length may be shorter than the bytes:
// "ab" gives the key a and length 1, and the b stays in the input for the next call.
struct Case {
  const char* what;
  std::string bytes;
  KeyPress key;
  std::size_t length;  // bytes of the key; the rest belongs to what follows
};

// GoogleTest finds this by the argument's type and prints the label, so a failing row isn't shown
// as a dump of raw escape bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The code is the one of code page 437, not Unicode: e acute is ch(130), though its code point is
// 0xE9. The cast keeps only the low eight bits, so pass 0 to 255.
KeyPress ch(int c) { return KeyPress::character(static_cast<std::uint8_t>(c)); }
// For keys without a character, known by their scan code: Up is sc(72), and Alt-Q is sc(16).
KeyPress sc(int s) { return KeyPress::special(static_cast<std::uint8_t>(s)); }
// A character beyond the code page, by its UTF-8.
KeyPress beyond(const char* utf8) { return KeyPress::beyond_character(beyond_unit(utf8)); }

// Several terminals' spellings of one key must meet in one KeyPress, so Home appears five times,
// each with scan 71. Where the character after an escape is itself a hex digit, as in Alt-A, the
// literal is split in two, since a hex escape takes in every hex digit that follows it.
const Case kKeys[] = {
    {"letter", "a", ch('a'), 1},
    {"letter before more", "ab", ch('a'), 1},
    {"Enter", "\r", ch(13), 1},
    {"Ctrl-J is not Enter", "\n", ch(10), 1},
    {"Backspace as DEL", "\x7f", ch(8), 1},
    {"Backspace as ^H", "\b", ch(8), 1},
    {"Tab", "\t", ch(9), 1},
    {"Ctrl-A", "\x01", ch(1), 1},
    {"Ctrl-C", "\x03", ch(3), 1},
    {"Ctrl-Z", "\x1a", ch(26), 1},
    {"Ctrl-backslash", "\x1c", ch(28), 1},
    {"Ctrl-]", "\x1d", ch(29), 1},
    {"Up", "\x1b[A", sc(72), 3},
    {"Down", "\x1b[B", sc(80), 3},
    {"Right", "\x1b[C", sc(77), 3},
    {"Left", "\x1b[D", sc(75), 3},
    {"Up, application mode", "\x1bOA", sc(72), 3},
    {"Down, application mode", "\x1bOB", sc(80), 3},
    {"Shift-Up is Up", "\x1b[1;2A", sc(72), 6},
    {"Home, xterm", "\x1b[H", sc(71), 3},
    {"End, xterm", "\x1b[F", sc(79), 3},
    {"Home, VTE and Konsole", "\x1bOH", sc(71), 3},
    {"End, VTE and Konsole", "\x1bOF", sc(79), 3},
    {"Home, tmux and Linux console", "\x1b[1~", sc(71), 4},
    {"End, tmux and Linux console", "\x1b[4~", sc(79), 4},
    {"Home, rxvt", "\x1b[7~", sc(71), 4},
    {"End, rxvt", "\x1b[8~", sc(79), 4},
    {"Ins", "\x1b[2~", sc(82), 4},
    {"Del", "\x1b[3~", sc(83), 4},
    {"PgUp", "\x1b[5~", sc(73), 4},
    {"PgDn", "\x1b[6~", sc(81), 4},
    {"F1, xterm", "\x1bOP", sc(59), 3},
    {"F4, xterm", "\x1bOS", sc(62), 3},
    {"F1, rxvt", "\x1b[11~", sc(59), 5},
    {"F5", "\x1b[15~", sc(63), 5},
    {"F6", "\x1b[17~", sc(64), 5},
    {"F10", "\x1b[21~", sc(68), 5},
    {"F11", "\x1b[23~", sc(133), 5},
    {"F12", "\x1b[24~", sc(134), 5},
    {"F1, Linux console", "\x1b[[A", sc(59), 4},
    {"F5, Linux console", "\x1b[[E", sc(63), 4},
    {"Ctrl-Left, xterm", "\x1b[1;5D", sc(115), 6},
    {"Ctrl-Right, xterm", "\x1b[1;5C", sc(116), 6},
    {"Ctrl-End, xterm", "\x1b[1;5F", sc(117), 6},
    {"Ctrl-Home, xterm", "\x1b[1;5H", sc(119), 6},
    {"Ctrl-PgUp, xterm", "\x1b[5;5~", sc(132), 6},
    {"Ctrl-PgDn, xterm", "\x1b[6;5~", sc(118), 6},
    {"Ctrl-Left, older xterm", "\x1b[5D", sc(115), 4},
    {"Ctrl-Left, rxvt", "\x1bOd", sc(115), 3},
    {"Ctrl-Right, rxvt", "\x1bOc", sc(116), 3},
    {"Ctrl-Home, rxvt", "\x1b[7^", sc(119), 4},
    {"Ctrl-End, rxvt", "\x1b[8^", sc(117), 4},
    {"Ctrl-PgUp, rxvt", "\x1b[5^", sc(132), 4},
    {"Shift-Home, rxvt, is Home", "\x1b[7$", sc(71), 4},
    {"Shift-Left, rxvt, is Left", "\x1b[d", sc(75), 3},
    {"Shift-Tab", "\x1b[Z", sc(15), 3},
    {"keypad Enter, application mode", "\x1bOM", ch(13), 3},
    {"keypad 7, application mode", "\x1bOw", ch('7'), 3},
    {"Alt-Q", "\x1bq", sc(16), 2},
    {"Alt-P", "\x1bp", sc(25), 2},
    {"Alt-A",
     "\x1b"
     "a",
     sc(30), 2},
    {"Alt-L", "\x1bl", sc(38), 2},
    {"Alt-Z", "\x1bz", sc(44), 2},
    {"Alt-M", "\x1bm", sc(50), 2},
    {"Alt with Shift is the same Alt key", "\x1bQ", sc(16), 2},
    {"Alt-1",
     "\x1b"
     "1",
     sc(120), 2},
    {"Alt-3",
     "\x1b"
     "3",
     sc(122), 2},
    {"Alt-0",
     "\x1b"
     "0",
     sc(129), 2},
    {"Alt-minus", "\x1b-", sc(130), 2},
    {"Alt-equals", "\x1b=", sc(131), 2},
    {"Alt-Q before a letter", "\x1bqa", sc(16), 2},
    {"Esc before Esc", "\x1b\x1b[A", ch(27), 1},
    {"an arrow before more keys", "\x1b[Bxy", sc(80), 3},
    {"e acute", "\xc3\xa9", ch(130), 2},
    {"no-break space", "\xc2\xa0", ch(255), 2},
    {"full block", "\xe2\x96\x88", ch(219), 3},
    {"Greek beta is a letter of its own", "\xce\xb2", beyond("\xce\xb2"), 2},
    {"a character outside the code page is handed on", "\xe2\x82\xac", beyond("\xe2\x82\xac"), 3},
    {"Polish l with stroke", "\xc5\x82", beyond("\xc5\x82"), 2},
    {"a combining mark alone", "\xcc\x81", beyond("\xcc\x81"), 2},
    {"a control glyph is itself, not its control code", "\xe2\x98\xba", beyond("\xe2\x98\xba"), 3},
};

// The fixture holds no state; each table has a row type of its own and so needs its own fixture
// class to be instantiated with.
class KeyDecoderKeys : public ::testing::TestWithParam<Case> {};

// Each row gets a new decoder, so no row depends on the one before it. The call leaves out the
// pause argument, which means these keys must be decided at once, even when a longer input could
// follow.
TEST_P(KeyDecoderKeys, DecodesTheFirstKey) {
  const Case& c = GetParam();
  const DecodedKey d = KeyDecoder{}.decode(c.bytes);
  SCOPED_TRACE(c.what);
  EXPECT_EQ(d.status, Status::complete);
  EXPECT_EQ(d.key, c.key) << "code " << int(d.key.code) << " scan " << int(d.key.scan);
  EXPECT_EQ(d.length, c.length);
}

// Test names may hold only letters, digits and underscores, which the labels break, so rows are
// named by index. A row put in the middle renames those after it; the trace and the printed
// parameter still give the label.
INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

// Bytes that could still grow into something longer, with the whole decision expected once the
// pause says that nothing more is coming.
struct Unfinished {
  const char* what;
  std::string bytes;
  DecodedKey after_pause;  // when nothing more comes within the Esc delay
};

void PrintTo(const Unfinished& c, std::ostream* os) { *os << c.what; }

// Only two rows end as keys: Esc alone, and Esc O, which could have become the Up of application
// mode but is Alt-O (scan 24) after the pause. The others are rejected with a length equal to all
// their bytes, so no tail such as "1;5" turns up as typed text. In the DCS row the last Esc may be
// the first half of its terminator, and it counts among the 8 bytes.
const Unfinished kUnfinished[] = {
    {"Esc alone is the Esc key after the delay", "\x1b", {Status::complete, ch(27), 1}},
    {"CSI cut short is dropped whole", "\x1b[", {Status::rejected, {}, 2}},
    {"arrow cut short is dropped whole", "\x1b[1;5", {Status::rejected, {}, 5}},
    {"Esc O alone is Alt-O", "\x1bO", {Status::complete, sc(24), 2}},
    {"Linux console F key cut short", "\x1b[[", {Status::rejected, {}, 3}},
    {"an unterminated OSC is dropped whole", "\x1b]0;title", {Status::rejected, {}, 9}},
    {"an unterminated DCS is dropped whole", "\x1bP1$r0m\x1b", {Status::rejected, {}, 8}},
    {"Alt with a character cut short", "\x1b\xc3", {Status::rejected, {}, 2}},
    {"UTF-8 cut short", "\xc3", {Status::rejected, {}, 1}},
    {"three-byte UTF-8 cut short", "\xe2\x96", {Status::rejected, {}, 2}},
};

class KeyDecoderUnfinished : public ::testing::TestWithParam<Unfinished> {};

// The two calls use separate decoders, so the second answer comes from the bytes and the pause
// alone, not from anything the first call left behind.
TEST_P(KeyDecoderUnfinished, WaitsThenDecides) {
  const Unfinished& c = GetParam();
  SCOPED_TRACE(c.what);
  EXPECT_EQ(KeyDecoder{}.decode(c.bytes).status, Status::partial);
  EXPECT_EQ(KeyDecoder{}.decode(c.bytes, true), c.after_pause);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderUnfinished, ::testing::ValuesIn(kUnfinished),
                         [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

// Input that gives no key but must still be used up; dropped is how many bytes go, and what is
// beyond them is read afresh.
struct Refused {
  const char* what;
  std::string bytes;
  std::size_t dropped;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.what; }

// Escape sequences are dropped whole, but bad UTF-8 goes one byte at a time: the surrogate row
// drops only its first byte, and the next two are then stray continuation bytes. In the row where
// Esc ends a string, 5 bytes go and the Up arrow behind them survives. The NUL row builds its
// string by count, because a literal holding only a NUL would convert to an empty string.
const Refused kRefused[] = {
    {"a NUL byte", std::string(1, '\0'), 1},
    {"a stray continuation byte", "\x80", 1},
    {"an over-long encoding", "\xc0\xaf", 1},
    {"a surrogate", "\xed\xa0\x80", 1},
    {"beyond Unicode", "\xf5\x80\x80\x80", 1},
    {"a broken sequence keeps the byte that broke it",
     "\xc3"
     "A",
     1},
    {"Ctrl-Up has no PC code here", "\x1b[1;5A", 6},
    {"Alt-Left", "\x1b[1;3D", 6},
    {"Shift-F1", "\x1b[1;2P", 6},
    {"Shift-F5", "\x1b[15;2~", 7},
    {"focus report", "\x1b[I", 3},
    {"private sequence", "\x1b[?1;2c", 7},
    {"unknown tilde key", "\x1b[99~", 5},
    {"mouse report with its three bytes", "\x1b[M !!", 6},
    {"a control byte inside a sequence", "\x1b[1\x03", 3},
    {"a sequence longer than any key, whole", "\x1b[" + std::string(40, '1') + "~", 43},
    {"a 100-byte sequence, whole", "\x1b[" + std::string(97, '1') + "x", 100},
    {"a mode report with an intermediate byte", "\x1b[?1;2$y", 8},
    {"a cursor style report", "\x1b[2 q", 5},
    {"OSC ended by BEL", "\x1b]0;a title\x07", 12},
    {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\", 25},
    {"DCS ended by ST", "\x1bP1$r0m\x1b\\", 9},
    {"APC ended by ST", "\x1b_Gi=1;OK\x1b\\", 11},
    {"PM ended by ST", "\x1b^note\x1b\\", 8},
    {"SOS ended by ST", "\x1bXtext\x1b\\", 8},
    {"DCS ignores BEL",
     "\x1bPa\x07"
     "b\x1b\\",
     7},
    {"an Esc ends a string and begins what follows", "\x1b]0;a\x1b[A", 5},
    {"Alt-Enter", "\x1b\r", 2},
    {"Alt-Backspace", "\x1b\x7f", 2},
    {"Alt with punctuation", "\x1b!", 2},
    {"Alt with an accented letter", "\x1b\xc3\xa9", 3},
};

class KeyDecoderRefused : public ::testing::TestWithParam<Refused> {};

// No pause is passed, so a refusal must come as soon as the bytes are there; waiting for more
// would hold back the keys behind them.
TEST_P(KeyDecoderRefused, DropsTheBytes) {
  const Refused& c = GetParam();
  const DecodedKey d = KeyDecoder{}.decode(c.bytes);
  SCOPED_TRACE(c.what);
  EXPECT_EQ(d.status, Status::rejected);
  EXPECT_EQ(d.length, c.dropped);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

// Typed text in a one-byte set (a Latin-1 terminal): each byte one
// character, taken as its code-page-437 code where the code page has it.
std::array<char32_t, 128> latin1_upper_half() {
  // Entry i stands for byte 0x80 + i, so e acute, byte 0xE9, is entry 0x69. The braces zero the
  // table, and the first 32 entries stay zero: the row with byte 0x9B expects such a byte to be
  // rejected.
  std::array<char32_t, 128> table{};
  // Latin-1's bytes are the first 256 code points; 0x80-0x9F are controls.
  for (std::size_t i = 0x20; i < table.size(); ++i) table[i] = static_cast<char32_t>(0x80 + i);
  return table;
}

// This table mixes keys with refusals, so the status is part of the row; a rejected row leaves its
// key empty, as it isn't compared.
struct OneByteCase {
  const char* what;
  std::string bytes;
  Status status;
  KeyPress key;
  std::size_t length;
};

void PrintTo(const OneByteCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const OneByteCase kOneByte[] = {
    {"e acute",                     "\xe9",         Status::complete, ch(130), 1},
    {"e acute before more",         "\xe9t\xe9",     Status::complete, ch(130), 1},
    {"capital A diaeresis",         "\xc4",         Status::complete, ch(142), 1},
    {"pound sign",                  "\xa3",         Status::complete, ch(156), 1},
    {"no-break space",              "\xa0",         Status::complete, ch(255), 1},
    {"sharp s",                     "\xdf",         Status::complete, ch(225), 1},
    {"a letter the code page lacks", "\xc3",        Status::complete, beyond("\xc3\x83"), 1},  // Ã
    {"a C1 control",                "\x9b",         Status::rejected, {},      1},
    {"UTF-8 e acute is two bytes",  "\xc3\xa9",     Status::complete, beyond("\xc3\x83"), 1},
    {"ASCII stays ASCII",           "a",            Status::complete, ch('a'), 1},
    {"an arrow stays an arrow",     "\x1b[B",       Status::complete, sc(80),  3},
    {"Alt-Q stays Alt-Q",           "\x1bq",        Status::complete, sc(16),  2},
    {"Alt with e acute",            "\x1b\xe9",     Status::rejected, {},      2},
};
// clang-format on

class KeyDecoderOneByteSet : public ::testing::TestWithParam<OneByteCase> {};

// The set must be given to the decoder before the first decode. The same two bytes C3 A9 that are
// one e acute in UTF-8 give here a key for C3 alone, of length 1, while escape sequences read as
// before.
TEST_P(KeyDecoderOneByteSet, ReadsEachByteAsACharacterOfTheSet) {
  const OneByteCase& c = GetParam();
  KeyDecoder decoder;
  decoder.use_single_byte_set(latin1_upper_half());
  const DecodedKey d = decoder.decode(c.bytes);
  SCOPED_TRACE(c.what);
  EXPECT_EQ(d.status, c.status);
  // The key of a rejected result is left unchecked, but its length still counts, since the reader
  // skips by it.
  if (c.status == Status::complete) {
    EXPECT_EQ(d.key, c.key) << "code " << int(d.key.code);
  }
  EXPECT_EQ(d.length, c.length);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderOneByteSet, ::testing::ValuesIn(kOneByte),
                         [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

// The counterpart of the one-byte tests: byte E9 alone is a whole key there, but only a beginning
// here.
TEST(KeyDecoder, WithoutAOneByteSetTextIsUtf8) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.decode("\xc3\xa9").key, ch(130));
  EXPECT_EQ(decoder.decode("\xe9").status, Status::partial);  // the start of a three-byte character
}

TEST(KeyDecoder, TerminalDescriptionSequencesComeFirst) {
  KeyDecoder d;
  d.define("\x1b[1;5D", KeyPress::special(scan::ctrl_left));
  d.define("\x1b#Y", KeyPress::special(scan::f12));  // a sequence no built-in rule knows
  EXPECT_EQ(d.decode("\x1b#Y").key, KeyPress::special(scan::f12));
  // Without the definition this would be Alt with punctuation and refused at once; being the start
  // of a defined sequence makes it wait.
  EXPECT_EQ(d.decode("\x1b#").status, Status::partial);
  // With the pause, the unfinished description sequence is read by the
  // built-in rules: Alt with '#', dropped whole.
  EXPECT_EQ(d.decode("\x1b#", true), (DecodedKey{Status::rejected, {}, 2}));
}

TEST(KeyDecoder, APasteOfManyKeysDecodesEveryKeyInOrder) {
  std::string paste;
  // Every third key is a Down arrow, which makes 100 of 300. Letters follow the arrows directly,
  // so a decoder that took a byte too many would lose keys.
  for (int i = 0; i < 300; ++i) paste += (i % 3 == 0) ? std::string("\x1b[B") : std::string(1, char('a' + i % 26));
  KeyDecoder decoder;
  std::string_view rest = paste;
  int keys = 0, downs = 0;
  while (!rest.empty()) {
    const DecodedKey d = decoder.decode(rest);
    // The assertion leaves the test at once; a result that used up no bytes could otherwise keep
    // this loop running for ever.
    ASSERT_EQ(d.status, Status::complete);
    ++keys;
    if (d.key == KeyPress::special(scan::down)) ++downs;
    rest.remove_prefix(d.length);
  }
  EXPECT_EQ(keys, 300);
  EXPECT_EQ(downs, 100);
}

// Control strings never become typed text, however they are cut into reads
// and however long they are; the keys around them stay.
TEST(KeyDecoder, ControlStringsLeaveOnlyTheKeysAroundThem) {
  // A control string that stands between two typed letters and must give no key itself.
  struct StringCase {
    const char* what;
    std::string control;
  };
  const StringCase cases[] = {
      {"OSC with BEL", "\x1b]2;window title\x07"},
      {"OSC with ST", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\"},
      {"DCS", "\x1bP>|xterm(390)\x1b\\"},
      {"100-byte CSI", "\x1b[" + std::string(97, '9') + "m"},
      {"OSC far longer than is held", "\x1b]52;c;" + std::string(3 * kLongestHeldString, 'Q') + "\x07"},
      {"CSI far longer than is held", "\x1b[" + std::string(2 * kLongestHeldString, '1') + "~"},
  };
  for (const StringCase& c : cases) {
    // Reads of one byte cut at every possible place, also between the Esc and the backslash of a
    // terminator; the larger ones put letters and control bytes in the same read.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
      SCOPED_TRACE(std::string(c.what) + ", reads of " + std::to_string(chunk));
      const std::string input = "a" + c.control + "b";
      // One decoder serves all reads of an input. Once part of an overlong string has been erased
      // from held, only the decoder can know that the following bytes still belong to it.
      KeyDecoder decoder;
      std::string held;
      std::vector<KeyPress> keys;
      std::size_t most_held = 0;
      for (std::size_t at = 0; at < input.size(); at += chunk) {
        held += input.substr(at, chunk);
        while (!held.empty()) {
          const DecodedKey d = decoder.decode(held);
          // Partial uses up nothing: the bytes stay in held and are offered again, from their
          // start, with the next read added.
          if (d.status == Status::partial) break;
          if (d.status == Status::complete) keys.push_back(d.key);
          // Keys and refusals alike are removed by their length; only keys were recorded above.
          held.erase(0, d.length);
        }
        // Measured after decoding, so it counts what the decoder asked to keep, not the size of
        // the read.
        most_held = std::max(most_held, held.size());
      }
      EXPECT_TRUE(held.empty());
      EXPECT_EQ(keys, (std::vector<KeyPress>{ch('a'), ch('b')}));
      // The bound allows one read beyond the limit, and is checked just for reads smaller than the
      // limit.
      if (chunk < kLongestHeldString) {
        EXPECT_LE(most_held, kLongestHeldString + chunk);
      }
    }
  }
}

// A string cut off for good is dropped at the pause, and what comes after
// the pause is read as keys again.
TEST(KeyDecoder, AnOpenStringEndsAtThePause) {
  KeyDecoder decoder;
  // Four bytes of introducer and ten more than the limit, so the decoder gives up holding it
  // without waiting for a pause.
  const std::string start = "\x1b]0;" + std::string(kLongestHeldString + 10, 't');
  EXPECT_EQ(decoder.decode(start).status, Status::rejected);
  EXPECT_EQ(decoder.decode("more title").status, Status::partial) << "still the string's: held";
  // The same ten bytes are passed again because the partial answer used none of them. The pause
  // also closes the string, which is why the x below is a key.
  EXPECT_EQ(decoder.decode("more title", true), (DecodedKey{Status::rejected, {}, 10}));
  EXPECT_EQ(decoder.decode("x"), (DecodedKey{Status::complete, ch('x'), 1}));
}

// After a pause every input is decided, and each decision uses up at least
// one byte, so a reader never stalls on noise.
TEST(KeyDecoder, AfterAPauseEveryByteStringIsUsedUp) {
  // A fixed seed makes every run try the same strings, so a failing round can be repeated; the
  // unsigned arithmetic wraps by definition.
  std::uint32_t state = 12345;
  // Shared by all rounds on purpose of the check: anything one string left open would show in the
  // next.
  KeyDecoder decoder;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    // Lengths run from 1 to 12; the first round has 12345 % 12 = 9, so 10 bytes.
    const int n = 1 + static_cast<int>(state % 12);
    for (int i = 0; i < n; ++i) {
      state = state * 1664525u + 1013904223u;
      const char pool[] = {'\x1b', '[', 'O', '1', ';', '5', '~', 'A', '\xc3', '\xa9', '\x80', '\xe2', 'x'};
      // The high bits choose the byte, as the low bits of such a generator repeat after short
      // periods. The pool is a list of characters without a closing NUL, so its size is exactly
      // the number of choices.
      bytes += pool[(state >> 16) % sizeof pool];
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const DecodedKey d = decoder.decode(rest, true);
      ASSERT_NE(d.status, Status::partial) << round;
      ASSERT_GE(d.length, 1u);
      // Removing more than the view holds would be undefined, so this must be checked before the
      // prefix is cut off.
      ASSERT_LE(d.length, rest.size());
      rest.remove_prefix(d.length);
    }
  }
}

}  // namespace
}  // namespace orthix
