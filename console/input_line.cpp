// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Console::input_line: the prompt, the line editor echoed at the print
// position, and the one item the entry must be ("Redo from start" otherwise).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/input_item.h"
#include "console/line_echo.h"
#include "console/line_editor.h"
#include "console/program_exit.h"

namespace orthix {
namespace {

// Insert mode shows the cursor from this scan line down.
constexpr int kInsertCursorStart = 4;
// Ctrl-C ends the program as an interrupted program ends: 128 + SIGINT.
constexpr int kInterruptedStatus = 130;
constexpr std::string_view kRedo = "Redo from start";
constexpr const char* kBreak = "*Break*";

// The cursor is shown while the line is edited, in the shape locate last set;
// afterwards, however editing ends, it is as locate said again.
class EditingCursor {
 public:
  explicit EditingCursor(Console& console) : console_(console) {}
  EditingCursor(const EditingCursor&) = delete;
  EditingCursor& operator=(const EditingCursor&) = delete;
  ~EditingCursor() { release(); }

  void show(bool insert_mode) {
    CursorShape shape = console_.screen().cursor_shape();
    if (insert_mode) shape.start = kInsertCursorStart;
    console_.set_editing_cursor(shape);
  }
  void release() { console_.set_editing_cursor(std::nullopt); }

 private:
  Console& console_;
};

// The next key press from the type-ahead buffer, character or not.
KeyPress next_key(Console& console) {
  for (;;) {
    if (std::optional<KeyPress> key = console.keys().pop()) return *key;
    console.wait_until(kForever, true);  // shows the picture, then waits
  }
}

// Lets the user edit one line at the print position; returns it when Enter
// is pressed, with the line ended after it. Keys that do nothing to the line
// are also offered to on_ignored_key when there is one.
std::string edit_line(Console& console, const std::function<void(KeyPress)>* on_ignored_key) {
  Screen& screen = console.screen();
  LineEditor editor(console.unicode());
  LineEcho echo(screen);
  EditingCursor cursor(console);
  for (;;) {
    echo.show(editor.units(), editor.cursor());
    cursor.show(editor.insert_mode());
    const KeyPress key = next_key(console);
    if (on_ignored_key != nullptr && LineEditor::ignores(key)) (*on_ignored_key)(key);
    switch (editor.press(key)) {
      case EditorSignal::none:
        break;
      case EditorSignal::bell:
        console.host().ring_bell();
        break;
      case EditorSignal::enter:
        echo.end_line_after(editor.units().size());
        return editor.line();
      case EditorSignal::interrupt:
        echo.end_line_after(editor.units().size());
        screen.write_text(kBreak);
        cursor.release();
        console.present();
        // Said again on the user's terminal, so the reason outlasts the picture.
        throw ProgramExit{kInterruptedStatus, kBreak};
    }
  }
}

// The prompt and one edited line, again after "Redo from start" until the
// entry is one item.
std::string read_entry(Console& console, std::string_view prompt, const std::function<void(KeyPress)>* on_ignored_key) {
  Screen& screen = console.screen();
  for (;;) {
    for (char c : prompt) screen.put_char(static_cast<std::uint8_t>(c));
    const std::string entry = edit_line(console, on_ignored_key);
    if (std::optional<std::string> item = read_single_item(entry)) return *item;
    screen.end_line();
    screen.write_line(kRedo);
  }
}

}  // namespace

std::string Console::input_line(std::string_view prompt) { return read_entry(*this, prompt, nullptr); }

std::string Console::input_line(std::string_view prompt, const std::function<void(KeyPress)>& on_ignored_key) {
  return read_entry(*this, prompt, &on_ignored_key);
}

}  // namespace orthix
