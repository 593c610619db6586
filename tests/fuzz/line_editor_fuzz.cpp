// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The line editor on arbitrary key sequences: alone, and as input_line on
// the headless host from an arbitrary place on the screen, with or without a
// caller that takes the keys the editor ignores.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/program_exit.h"
#include "console/text_units.h"
#include "fuzz_input.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "tests/support/headless_host.h"

using namespace orthix;
using orthix::fuzzing::FuzzInput;

namespace {

// Letters and marks beyond the code page the keys may type: some compose
// with a letter before them, some with none.
const char* const kBeyond[] = {"\u0142", "\u03C3", "\u0436", "\u0301", "\u0308",
                               "\u0328", "\u0306", "\u0323", "x\u0301"};

KeyPress key_from(FuzzInput& in) {
  const std::uint8_t b = in.byte();
  // A quarter of the keys are characters beyond the code page, a quarter
  // code-page characters, the rest keys without a character.
  if ((b & 3) == 3) return KeyPress::beyond_character(beyond_unit(kBeyond[in.byte() % std::size(kBeyond)]));
  return (b & 1) ? KeyPress::character(in.byte()) : KeyPress::special(in.byte());
}

void check_position(const Screen& s) {
  const auto& pos = s.position();
  if (pos.row < 1 || pos.row > 25 || pos.column < 1 || pos.column > s.width() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    FuzzInput in(data, size);
    LineEditor editor(&utf8proc_unicode());
    while (!in.empty()) {
      const KeyPress k = key_from(in);
      if (k == KeyPress::character(3)) continue;  // Ctrl-C ends the program
      const std::string line = editor.line();
      const std::size_t cursor = editor.cursor();
      const bool insert_mode = editor.insert_mode();
      const EditorSignal signal = editor.press(k);
      // A key the editor ignores changes nothing and asks for nothing.
      if (LineEditor::ignores(k) && (signal != EditorSignal::none || editor.line() != line ||
                                     editor.cursor() != cursor || editor.insert_mode() != insert_mode))
        std::abort();
      if (editor.units().size() > LineEditor::kMaxLength) std::abort();
      if (editor.cursor() > editor.units().size()) std::abort();
      if (text_units(editor.line()) != editor.units()) std::abort();
    }
  }

  FuzzInput in(data, size);
  HeadlessHost host;
  Console console(host);
  console.hand_unicode(&utf8proc_unicode());
  console.set_width(in.byte() % 2 ? 40 : 80);
  console.set_color(in.in_range(0, 31), in.in_range(0, 15));
  console.locate(in.in_range(1, 25), in.in_range(1, console.screen().width()));
  const std::string prompt = in.text(60);
  while (!in.empty()) host.press(key_from(in));
  host.press(KeyPress::character(13));
  // Odd-sized inputs run with a caller that takes the ignored keys, which
  // must see no other key.
  const bool hooked = (size & 1) != 0;
  const auto take = [](KeyPress key) {
    if (!LineEditor::ignores(key)) std::abort();
  };
  for (int entries = 0; entries < 64; ++entries) {
    try {
      const std::string entry = hooked ? console.input_line(prompt, take) : console.input_line(prompt);
      if (text_length(entry) > LineEditor::kMaxLength) std::abort();
    } catch (const HeadlessHost::OutOfKeys&) {
      break;
    } catch (const ProgramExit& e) {
      if (e.status != 130) std::abort();
      break;
    }
    check_position(console.screen());
  }
  check_position(console.screen());
  return 0;
}
