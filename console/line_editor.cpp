// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The line editor's keys: two tables say what each key does (one for the
// character codes below 32, one for the scan codes of keys without a
// character); the operations follow.
#include "console/line_editor.h"

#include <array>
#include <cstdint>
#include <optional>

#include "console/cp437_table.h"
#include "console/utf8.h"

namespace orthix {
namespace {

enum class Action {
  enter_character,
  toggle_insert,
  left,
  right,
  home,
  end,
  previous_word,
  next_word,
  backspace,
  erase_under,
  erase_to_end,
  erase_line,
  tab,
  finish,
  interrupt,
  nothing,
  bell,
};

// Codes 0-31 by code. Code 0 never arrives as a character (it marks a key
// without one). Ctrl-A, D, O, P, Q, S, V-Z and codes 30 and 31 are entered
// like any other character.
constexpr std::array<Action, 32> kControlActions = {
    Action::bell,             // 0
    Action::enter_character,  // 1 Ctrl-A
    Action::previous_word,    // 2 Ctrl-B
    Action::interrupt,        // 3 Ctrl-C
    Action::enter_character,  // 4 Ctrl-D
    Action::erase_to_end,     // 5 Ctrl-E
    Action::next_word,        // 6 Ctrl-F
    Action::bell,             // 7 Ctrl-G
    Action::backspace,        // 8 Backspace
    Action::tab,              // 9 Tab
    Action::nothing,          // 10 Ctrl-J
    Action::home,             // 11 Ctrl-K
    Action::bell,             // 12 Ctrl-L
    Action::finish,           // 13 Enter
    Action::end,              // 14 Ctrl-N
    Action::enter_character,  // 15 Ctrl-O
    Action::enter_character,  // 16 Ctrl-P
    Action::enter_character,  // 17 Ctrl-Q
    Action::toggle_insert,    // 18 Ctrl-R
    Action::enter_character,  // 19 Ctrl-S
    Action::nothing,          // 20 Ctrl-T
    Action::erase_line,       // 21 Ctrl-U
    Action::enter_character,  // 22 Ctrl-V
    Action::enter_character,  // 23 Ctrl-W
    Action::enter_character,  // 24 Ctrl-X
    Action::enter_character,  // 25 Ctrl-Y
    Action::enter_character,  // 26 Ctrl-Z
    Action::erase_line,       // 27 Esc
    Action::right,            // 28 Ctrl-backslash
    Action::left,             // 29 Ctrl-]
    Action::enter_character,  // 30
    Action::enter_character,  // 31
};

// Keys without a character that the editor knows, as ranges of scan codes;
// every other one rings the bell (Up, Down, PgUp, PgDn, Ctrl-Home, Shift-Tab
// ...).
struct ScanRange {
  std::uint8_t first;
  std::uint8_t last;
  Action action;
};
constexpr std::array<ScanRange, 11> kScanActions = {{
    {scan::insert, scan::insert, Action::toggle_insert},
    {scan::left, scan::left, Action::left},
    {scan::right, scan::right, Action::right},
    {scan::home, scan::home, Action::home},
    {scan::end, scan::end, Action::end},
    {scan::ctrl_left, scan::ctrl_left, Action::previous_word},
    {scan::ctrl_right, scan::ctrl_right, Action::next_word},
    {scan::del, scan::del, Action::erase_under},
    {scan::ctrl_end, scan::ctrl_end, Action::erase_to_end},
    {scan::f1, scan::f10, Action::nothing},
    {scan::f11, scan::f12, Action::nothing},
}};

Action action_of(KeyPress key) {
  if (key.is_character()) {
    return key.code < kControlActions.size() ? kControlActions[key.code] : Action::enter_character;
  }
  for (const ScanRange& range : kScanActions) {
    if (key.scan >= range.first && key.scan <= range.last) return range.action;
  }
  return Action::bell;
}

// Words are runs of letters and digits.
bool is_word_character(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The keys that only move the cursor (and end insert mode); Right is not
// one of them, as it enters a blank at the end of the line.
bool moves_cursor(Action action) {
  return action == Action::left || action == Action::home || action == Action::end || action == Action::previous_word ||
         action == Action::next_word;
}

std::size_t moved_cursor(Action action, const std::u16string& line, std::size_t cursor) {
  switch (action) {
    case Action::left:
      return cursor > 0 ? cursor - 1 : 0;
    case Action::home:
      return 0;
    case Action::end:
      return line.size();
    case Action::previous_word:
      while (cursor > 0 && !is_word_character(line[cursor - 1])) --cursor;
      while (cursor > 0 && is_word_character(line[cursor - 1])) --cursor;
      return cursor;
    case Action::next_word:
      while (cursor < line.size() && is_word_character(line[cursor])) ++cursor;
      while (cursor < line.size() && !is_word_character(line[cursor])) ++cursor;
      return cursor;
    default:
      return cursor;
  }
}

// The one character a composed letter and its marks make: the code page's
// code when it has the letter, else its unit; 0 when they stay two.
TextUnit joined_character(const std::string& composed, const UnicodeRules& rules) {
  if (rules.characters(composed).size() != 1) return 0;
  const Utf8Sequence s = decode_utf8(composed);
  if (s.length == composed.size()) {
    if (const std::optional<std::uint8_t> code = cp437_code_for(s.character); code && *code >= 32) return *code;
  }
  return beyond_unit(composed);
}

}  // namespace

bool LineEditor::ignores(KeyPress key) { return action_of(key) == Action::nothing; }

EditorSignal LineEditor::press(KeyPress key) {
  const Action action = action_of(key);
  if (moves_cursor(action)) {
    insert_ = false;
    cursor_ = moved_cursor(action, line_, cursor_);
    return EditorSignal::none;
  }
  switch (action) {
    case Action::enter_character:
      if (key.beyond != 0) return enter_beyond(key.beyond) ? EditorSignal::none : EditorSignal::bell;
      return enter_character(key.code) ? EditorSignal::none : EditorSignal::bell;
    case Action::toggle_insert:
      insert_ = !insert_;
      return EditorSignal::none;
    case Action::right:
      insert_ = false;
      if (cursor_ < line_.size()) {
        ++cursor_;
        return EditorSignal::none;
      }
      return enter_character(' ') ? EditorSignal::none : EditorSignal::bell;
    case Action::backspace:
      backspace();
      return EditorSignal::none;
    case Action::erase_under:
      if (cursor_ < line_.size()) line_.erase(cursor_, 1);
      return EditorSignal::none;
    case Action::erase_to_end:
      insert_ = false;
      line_.resize(cursor_);
      return EditorSignal::none;
    case Action::erase_line:
      insert_ = false;
      line_.clear();
      cursor_ = 0;
      return EditorSignal::none;
    case Action::tab:
      for (std::size_t n = kTabStop - cursor_ % kTabStop; n > 0; --n) {
        if (!enter_character(' ')) return EditorSignal::bell;
      }
      return EditorSignal::none;
    case Action::finish:
      return EditorSignal::enter;
    case Action::interrupt:
      return EditorSignal::interrupt;
    case Action::nothing:
      return EditorSignal::none;
    default:  // the cursor moves, above, and the bell
      return EditorSignal::bell;
  }
  return EditorSignal::bell;
}

bool LineEditor::enter_character(char16_t unit) {
  const bool replaces = !insert_ && cursor_ < line_.size();
  if (replaces) {
    line_[cursor_] = unit;
  } else {
    if (line_.size() >= kMaxLength) return false;
    line_.insert(cursor_, 1, unit);
  }
  ++cursor_;
  return true;
}

bool LineEditor::enter_beyond(char16_t unit) {
  const UnicodeRules* rules = unicode_ != nullptr && cursor_ > 0 ? unicode_->rules() : nullptr;
  if (rules != nullptr) {
    const std::string mark = beyond_text(unit);
    const Utf8Sequence first = decode_utf8(mark);
    if (first.status == Utf8Sequence::Status::complete && rules->kind(first.character) == CharacterKind::mark) {
      const std::string joined = rules->composed(unit_utf8(line_[cursor_ - 1]) + mark);
      if (const TextUnit joined_unit = joined_character(joined, *rules); joined_unit != 0) {
        line_[cursor_ - 1] = joined_unit;
        return true;
      }
    }
  }
  return enter_character(unit);
}

void LineEditor::backspace() {
  if (cursor_ > 0) {
    --cursor_;
    line_.erase(cursor_, 1);
  } else if (!line_.empty()) {
    // At the start of the line Backspace takes the first character instead.
    line_.erase(0, 1);
  }
}

}  // namespace orthix
