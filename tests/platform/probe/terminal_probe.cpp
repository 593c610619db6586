// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A small program on the real terminal host for the pseudo-terminal tests:
// "keys" shows the count and codes of the keys it reads, "forty" draws a
// 40-column screen with a bar, a blinking word and a block cursor. Ctrl-Q
// ends it with status 0.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/program_exit.h"
#include "console/voice.h"
#include "platform/print/no_printer.h"
#include "platform/sound/silent_speaker.h"
#include "platform/terminal/terminal_host.h"

namespace {

constexpr char kCtrlQ = 17;

void show_keys(orthix::Console& console) {
  console.set_color(15, 1);
  console.clear_screen();
  int count = 0;
  for (;;) {
    console.locate(1, 1);
    console.write_text("keys " + std::to_string(count) + "   ");
    const std::optional<orthix::KeyPress> k = console.poll_key();
    if (!k) continue;
    if (k->code == kCtrlQ) return;
    ++count;
    const int code = k->code;
    const int scan = k->scan;
    console.locate(2, 1);
    console.write_text("last " + std::to_string(code) + "," + std::to_string(scan) + "        ");
  }
}

void show_forty(orthix::Console& console) {
  console.set_width(40);
  console.set_color(15, 1);
  console.clear_screen();
  console.set_color(7);
  console.locate(12, 10);
  console.write_text(std::string(20, '\xDB'));
  console.set_color(30, 1);
  console.locate(18, 3);
  console.write_text("BLINK");
  console.set_color(14, 1);
  console.locate(13, 15, 1, 0, 7);
  for (;;) {
    const orthix::KeyPress k = console.wait_key();
    if (k.code == kCtrlQ) return;
    if (k.code == 'b') console.beep();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "keys";
  orthix::TerminalHost::take_signals();
  orthix::SilentSpeaker speaker;
  orthix::NoPrinter printer;
  orthix::NoVoice voice;
  int status = 0;
  try {
    orthix::TerminalHost host(speaker, printer, voice);
    try {
      orthix::Console console(host);
      if (mode == "forty") show_forty(console);
      else show_keys(console);
    } catch (const orthix::ProgramExit& exit) {
      status = exit.status;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "terminal_probe: %s\n", e.what());
    return 1;
  }
  return status;
}
