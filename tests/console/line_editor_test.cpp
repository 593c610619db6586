// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The line editor's keys on its own: the line, the cursor, the mode and the
// signals (bell, Enter, Ctrl-C) they leave.
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437_table.h"
#include "console/cp437_text.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "tests/support/typed_keys.h"

namespace orthix {
namespace {

// Feeds scripted key presses straight into a LineEditor, with no screen or host, and compares the
// line, cursor, mode and signals that result. Single presses are wrapped in Keys, press_all plays
// a script in order and gathers the signals, and a table of cases drives the ordinary editing
// keys. Later tests cover what the table leaves out: bells, ignored keys, Enter and Ctrl-C, the
// length limit, and text outside code page 437. For that text the editor is built with Unicode
// rules and the keys come from typed_keys, because Keys turns each byte of a text into its own
// press.
KeyPress ch(char c) { return KeyPress::character(static_cast<std::uint8_t>(c)); }
KeyPress code(std::uint8_t c) { return KeyPress::character(c); }
// Goes by scan code, not by character, so key(64) and code(64) are different presses.
KeyPress key(std::uint8_t scan_code) { return KeyPress::special(scan_code); }

// Keys as a script: the characters of a text, or single presses.
struct Keys {
  std::vector<KeyPress> presses;
  // Implicit on purpose, so that a script can mix texts and presses, as in {"abc",
  // key(scan::left), "X"}. The loop stops at the terminating zero, so code 0 cannot be given this
  // way.
  Keys(const char* text) {  // NOLINT: a text in a script means its characters
    for (const char* p = text; *p; ++p) presses.push_back(ch(*p));
  }
  Keys(KeyPress k) : presses{k} {}  // NOLINT
};

// Presses every key; returns the signals that were not `none`.
std::vector<EditorSignal> press_all(LineEditor& editor, const std::vector<Keys>& script) {
  std::vector<EditorSignal> signals;
  for (const Keys& keys : script) {
    for (KeyPress k : keys.presses) {
      const EditorSignal s = editor.press(k);
      // Dropping `none` makes an empty result mean that the whole script ran quietly. The result
      // does not tell which key gave a signal, and the script runs on after Enter or Ctrl-C.
      if (s != EditorSignal::none) signals.push_back(s);
    }
  }
  return signals;
}

// One row of the table: the script is played into a fresh editor, and the other fields are the
// state expected after its last key.
struct EditCase {
  const char* name;
  std::vector<Keys> script;
  std::string line;
  // Counted from 0 and lying between characters: after typing "abc" it is 3, one past the last
  // character.
  std::size_t cursor;
  bool insert_mode;
  // Found by GoogleTest when it prints the parameter, so a failure shows the case name and not the
  // bytes of the struct.
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

// Each name becomes part of a test name, so it must be unique and use only letters, digits and
// underscores. Two cases traced: in overwrite_replaces_under_cursor, "abc" leaves the cursor at 3,
// two Lefts bring it to 1, and X replaces the b, giving "aXc" with the cursor at 2. In
// tab_to_next_multiple_of_8, Tab at 3 enters five blanks to reach 8, and X then leaves the cursor
// at 9.
const std::vector<EditCase> kEditCases = {
    {"typing_appends", {"abc"}, "abc", 3, false},
    {"overwrite_replaces_under_cursor", {"abc", key(scan::left), key(scan::left), "X"}, "aXc", 2, false},
    {"insert_puts_before_cursor", {"abc", key(scan::left), key(scan::left), key(scan::insert), "X"}, "aXbc", 2, true},
    {"ctrl_r_switches_like_ins", {"abc", key(scan::home), code(18), "X"}, "Xabc", 1, true},
    {"ins_twice_is_overwrite_again",
     {"abc", key(scan::home), key(scan::insert), key(scan::insert), "X"},
     "Xbc",
     1,
     false},
    {"left_ends_insert_mode", {"ab", key(scan::insert), key(scan::left), "X"}, "aX", 2, false},
    {"left_stops_at_start", {"ab", key(scan::left), key(scan::left), key(scan::left), "X"}, "Xb", 1, false},
    {"ctrl_bracket_is_left", {"ab", code(29), "X"}, "aX", 2, false},
    {"right_moves_inside_line", {"abc", key(scan::home), key(scan::right), "X"}, "aXc", 2, false},
    {"right_at_end_enters_blank", {"ab", key(scan::right)}, "ab ", 3, false},
    {"ctrl_backslash_is_right", {"ab", key(scan::home), code(28), code(28), code(28)}, "ab ", 3, false},
    {"right_ends_insert_mode", {"ab", key(scan::home), key(scan::insert), key(scan::right), "X"}, "aX", 2, false},
    {"home_and_end", {"abc", key(scan::home), "X", key(scan::end), "Y"}, "XbcY", 4, false},
    {"ctrl_k_and_ctrl_n", {"abc", code(11), "X", code(14), "Y"}, "XbcY", 4, false},
    {"home_ends_insert_mode", {"abc", key(scan::insert), key(scan::home), "X"}, "Xbc", 1, false},
    {"ctrl_left_to_word_start", {"one two three", key(scan::ctrl_left), "X"}, "one two Xhree", 9, false},
    {"ctrl_left_twice", {"one two three", key(scan::ctrl_left), code(2), "X"}, "one Xwo three", 5, false},
    {"ctrl_b_from_inside_word", {"one two", key(scan::left), code(2)}, "one two", 4, false},
    {"ctrl_b_stops_at_start", {"  one", code(2), code(2)}, "  one", 0, false},
    {"ctrl_right_to_next_word",
     {"one two three", key(scan::home), key(scan::ctrl_right), "X"},
     "one Xwo three",
     5,
     false},
    {"ctrl_f_skips_punctuation", {"ab, cd", key(scan::home), code(6)}, "ab, cd", 4, false},
    {"ctrl_f_after_last_word_goes_to_end", {"ab cd", key(scan::home), code(6), code(6)}, "ab cd", 5, false},
    {"word_move_ends_insert_mode", {"ab cd", key(scan::insert), code(2), "X"}, "ab Xd", 4, false},
    {"backspace_deletes_left", {"abc", key(scan::left), code(8)}, "ac", 1, false},
    {"backspace_at_start_deletes_first", {"abc", key(scan::home), code(8)}, "bc", 0, false},
    {"backspace_on_empty_line", {code(8)}, "", 0, false},
    {"del_deletes_under_cursor", {"abc", key(scan::home), key(scan::del)}, "bc", 0, false},
    {"del_at_end_does_nothing", {"abc", key(scan::del)}, "abc", 3, false},
    {"ctrl_end_erases_to_end",
     {"abcdef", key(scan::home), key(scan::right), key(scan::right), key(scan::ctrl_end)},
     "ab",
     2,
     false},
    {"ctrl_e_erases_to_end_insert_off", {"abcdef", key(scan::left), key(scan::insert), code(5)}, "abcde", 5, false},
    {"esc_erases_line_insert_off", {"abc", key(scan::insert), code(27)}, "", 0, false},
    {"ctrl_u_erases_line", {"abc", key(scan::home), code(21), "X"}, "X", 1, false},
    {"tab_from_start", {code(9)}, "        ", 8, false},
    {"tab_to_next_multiple_of_8", {"abc", code(9), "X"}, "abc     X", 9, false},
    {"tab_at_multiple_of_8", {"abcdefgh", code(9)}, "abcdefgh        ", 16, false},
    {"tab_overwrites", {"abcdefghij", key(scan::home), code(9)}, "        ij", 8, false},
    {"tab_inserts_in_insert_mode", {"ab", key(scan::home), key(scan::insert), code(9)}, "        ab", 8, true},
    {"ctrl_letters_entered",
     {code(1), code(4), code(15), code(16), code(17), code(19), code(22), code(26)},
     "\x01\x04\x0F\x10\x11\x13\x16\x1A",
     8,
     false},
    {"graphic_characters_entered", {code(219), code(127), code(255)}, "\xDB\x7F\xFF", 3, false},
    {"do_nothing_keys",
     {"ab", code(10), code(20), key(scan::f1), key(64), key(scan::f10), key(scan::f11), key(scan::f12)},
     "ab",
     2,
     false},
    {"bell_keys_change_nothing",
     {"ab", key(scan::home), key(scan::insert), key(scan::up), key(scan::down), key(scan::page_up),
      key(scan::page_down), key(scan::ctrl_home), key(scan::shift_tab), code(7), code(12)},
     "ab",
     0,
     true},
};

class EditKeys : public ::testing::TestWithParam<EditCase> {};

// The signals are discarded here, so a case such as bell_keys_change_nothing proves only that the
// state stays put; the bells themselves are counted in the next test.
TEST_P(EditKeys, LineCursorAndMode) {
  const EditCase& c = GetParam();
  LineEditor editor;
  press_all(editor, c.script);
  EXPECT_EQ(editor.line(), c.line);
  EXPECT_EQ(editor.cursor(), c.cursor);
  EXPECT_EQ(editor.insert_mode(), c.insert_mode);
}

INSTANTIATE_TEST_SUITE_P(LineEditor, EditKeys, ::testing::ValuesIn(kEditCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LineEditor, OnlyUnusableKeysRingTheBell) {
  LineEditor editor;
  // Quiet even where little is left to delete: Home goes to 0, Backspace there takes the a, Del
  // takes the b, and Esc meets an empty line.
  EXPECT_TRUE(press_all(editor, {"ab", code(10), code(20), key(scan::f1), key(scan::f12), key(scan::home), code(8),
                                 key(scan::del), code(27)})
                  .empty());
  // One bell for each of the eight keys below, so a key that stayed silent or rang twice would
  // change the length.
  const std::vector<EditorSignal> bells(8, EditorSignal::bell);
  EXPECT_EQ(press_all(editor, {key(scan::up), key(scan::down), key(scan::page_up), key(scan::page_down),
                               key(scan::ctrl_home), key(scan::shift_tab), code(7), code(12)}),
            bells);
}

// The keys that do nothing to the line, and only they, count as ignored: the
// ones input_line may hand to its caller.
TEST(LineEditor, IgnoresOnlyTheKeysThatDoNothing) {
  struct Case {
    KeyPress key;
    bool ignored;
  };
  // Up, Ctrl-Home and code 7 are listed as not ignored although they leave the line alone: they
  // ring the bell, and ignoring means giving no signal either.
  const Case cases[] = {
      {key(scan::f1), true},      {key(scan::f5), true},    {key(scan::f10), true},
      {key(scan::f11), true},     {key(scan::f12), true},   {code(10), true},
      {code(20), true},           {ch('a'), false},         {code(13), false},
      {code(3), false},           {code(8), false},         {code(27), false},
      {code(7), false},           {key(scan::left), false}, {key(scan::up), false},
      {key(scan::insert), false}, {key(scan::del), false},  {key(scan::ctrl_home), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineEditor::ignores(c.key), c.ignored) << int{c.key.code} << "/" << int{c.key.scan};
    // What an ignored key does to a line: nothing, and no signal.
    LineEditor editor;
    // Left puts the cursor at 1, between the two letters, so that a move either way, a deletion or
    // an entered character would show.
    press_all(editor, {"ab", key(scan::left)});
    const EditorSignal signal = editor.press(c.key);
    if (c.ignored) {
      EXPECT_EQ(signal, EditorSignal::none) << int{c.key.scan};
      EXPECT_EQ(editor.line(), "ab");
      EXPECT_EQ(editor.cursor(), 1u);
    }
  }
}

// Neither ending key clears the line or adds to it, and the editor still takes Ctrl-C after Enter.
TEST(LineEditor, EnterAndCtrlCEndTheEditing) {
  LineEditor editor;
  EXPECT_EQ(editor.press(ch('a')), EditorSignal::none);
  EXPECT_EQ(editor.press(code(13)), EditorSignal::enter);
  EXPECT_EQ(editor.press(code(3)), EditorSignal::interrupt);
  EXPECT_EQ(editor.line(), "a");
}

// A line of 255 characters takes no more: the 256th rings the bell and is
// dropped, however it would have come.
TEST(LineEditor, FullLineRefusesTheNextCharacter) {
  LineEditor editor;
  const std::string full(LineEditor::kMaxLength, 'x');
  EXPECT_TRUE(press_all(editor, {full.c_str()}).empty());
  ASSERT_EQ(editor.line(), full);

  // The cursor stands at the end, where overwrite mode has nothing to replace, so a letter, the
  // blank from Right and the blanks from Tab would each lengthen the line.
  EXPECT_EQ(editor.press(ch('y')), EditorSignal::bell);
  EXPECT_EQ(editor.press(key(scan::right)), EditorSignal::bell);
  EXPECT_EQ(editor.press(code(9)), EditorSignal::bell);
  EXPECT_EQ(editor.line(), full);
  EXPECT_EQ(editor.cursor(), full.size());

  // Overwriting does not lengthen the line; inserting does.
  EXPECT_EQ(press_all(editor, {key(scan::home), "A"}), std::vector<EditorSignal>{});
  // The refused B must not move the cursor either: it stays at 1, just after the A.
  EXPECT_EQ(press_all(editor, {key(scan::insert), "B"}), std::vector<EditorSignal>{EditorSignal::bell});
  EXPECT_EQ(editor.line(), "A" + full.substr(1));
  EXPECT_EQ(editor.cursor(), 1u);
}

// From 250 the next multiple of 8 is 256, which takes six blanks. Five fit, up to 255, and stay in
// the line; the sixth rings the bell.
TEST(LineEditor, TabStopsAtTheLengthLimit) {
  LineEditor editor;
  press_all(editor, {std::string(250, 'x').c_str()});
  EXPECT_EQ(editor.press(code(9)), EditorSignal::bell);
  EXPECT_EQ(editor.line(), std::string(250, 'x') + std::string(5, ' '));
}

using testing::typed_keys;

// Lets the expected lines be written as UTF-8. Characters are counted through units() instead,
// since one character may take several bytes.
std::string line_utf8(const LineEditor& editor) { return cp437_to_utf8(editor.line()); }

TEST(LineEditor, CharactersBeyondTheCodePageAreOneCharacterEachAndMarksJoinTheirLetter) {
  struct Case {
    const char* label;
    std::string keys;
    std::string line;  // as UTF-8
    // Counts units, not key presses: "cafe" and a combining acute are five presses but four
    // characters. The cursor is expected to count the same way.
    std::size_t characters;
  };
  const Case cases[] = {
      {"Polish letters", "\u0142\u00F3d\u017A", "\u0142\u00F3d\u017A", 4},
      {"decomposed: each mark joins its letter", "l\u0301o\u0301dz\u0301", "\u013A\u00F3d\u017A", 4},
      {"a mark joins a letter beyond the code page", "\u0441\u0306", "\u0441\u0306", 1},
      {"into a letter of the code page", "cafe\u0301", "caf\u00E9", 4},
      {"two marks", "a\u0323\u0302", "\u1EAD", 1},
      {"a mark at the start stays alone", "\u0301a", "\u0301a", 2},
      {"Greek capitals", "\u03A3\u039F\u03A6\u038A\u0391", "\u03A3\u039F\u03A6\u038A\u0391", 5},
  };
  for (const Case& c : cases) {
    // The Unicode rules passed here are what lets a mark join the letter before it; the editor
    // without them, below, keeps the two apart.
    LineEditor editor(&utf8proc_unicode());
    for (const KeyPress k : typed_keys(c.keys)) EXPECT_EQ(editor.press(k), EditorSignal::none) << c.label;
    EXPECT_EQ(line_utf8(editor), c.line) << c.label;
    EXPECT_EQ(editor.units().size(), c.characters) << c.label;
    EXPECT_EQ(editor.cursor(), c.characters) << c.label;
  }
  // Without the Unicode rules a mark is a character of its own.
  LineEditor plain;
  for (const KeyPress k : typed_keys("e\u0301")) plain.press(k);
  EXPECT_EQ(plain.units().size(), 2u);
  EXPECT_EQ(line_utf8(plain), "e\u0301");
}

// Traced: four letters put the cursor at 4, Left moves it to 3, and Backspace removes the third
// letter, leaving three. Home and Del then remove the first, and the letter typed at 0 replaces
// the next one, so two remain and the cursor is at 1.
TEST(LineEditor, EditingKeysTakeACharacterBeyondTheCodePageWhole) {
  LineEditor editor(&utf8proc_unicode());
  for (const KeyPress k : typed_keys("\u0142\u00F3d\u017A")) editor.press(k);
  press_all(editor, {key(scan::left), code(8)});  // Backspace takes the d
  EXPECT_EQ(line_utf8(editor), "\u0142\u00F3\u017A");
  press_all(editor, {key(scan::home), key(scan::del)});
  EXPECT_EQ(line_utf8(editor), "\u00F3\u017A");
  // Overwrite mode puts a letter in the place of one.
  for (const KeyPress k : typed_keys("\u0416")) editor.press(k);
  EXPECT_EQ(line_utf8(editor), "\u0416\u017A");
  EXPECT_EQ(editor.cursor(), 1u);
}

TEST(LineEditor, TheLineHoldsAtMost255CharactersBeyondTheCodePageToo) {
  LineEditor editor(&utf8proc_unicode());
  const KeyPress zhe = typed_keys("\u0436").front();
  // The limit is in characters: this letter takes two bytes in UTF-8, yet all 255 presses must be
  // accepted. ASSERT stops at the first refusal, since the checks below need a full line.
  for (std::size_t i = 0; i < LineEditor::kMaxLength; ++i) ASSERT_EQ(editor.press(zhe), EditorSignal::none) << i;
  EXPECT_EQ(editor.press(zhe), EditorSignal::bell);
  EXPECT_EQ(editor.units().size(), LineEditor::kMaxLength);
  // A mark still joins the last letter: the line grows by no character.
  EXPECT_EQ(editor.press(typed_keys("\u0306").front()), EditorSignal::none);
  EXPECT_EQ(editor.units().size(), LineEditor::kMaxLength);
  // The mark changed the last unit in place: U+0436 followed by U+0306 became the single character
  // U+04C2.
  EXPECT_EQ(beyond_text(editor.units().back()), "\u04C2");  // composed
}

}  // namespace
}  // namespace orthix
