// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A bare C++ ncurses program for the benchmarks, the peer of bare_menu.c: a
// framed menu of five entries at rows 10-14 whose highlight (yellow on cyan)
// moves with the arrow keys, letters echoed on row 20, a full redraw on a
// resize, asleep in getch() between keys. Ctrl-Q ends it.
#include <curses.h>

#include <array>
#include <clocale>
#include <string>

namespace {

constexpr std::array<const char*, 5> kEntries = {"Begin", "Sound Options", "Speed Options", "Instructions", "Quit"};

class Menu {
 public:
  void draw() const {
    bkgd(COLOR_PAIR(1));
    erase();
    box(stdscr, 0, 0);
    for (int i = 0; i < 5; ++i) {
      attrset(COLOR_PAIR(i == highlighted_ ? 2 : 1));
      mvprintw(9 + i, 22, "  %d  - %-29s", i + 1, kEntries[static_cast<std::size_t>(i)]);
    }
    attrset(COLOR_PAIR(1));
    mvaddstr(19, 22, typed_.c_str());
  }
  void move(int by) {
    mvchgat(9 + highlighted_, 22, 36, A_NORMAL, 1, nullptr);
    highlighted_ = (highlighted_ + by + 5) % 5;
    mvchgat(9 + highlighted_, 22, 36, A_NORMAL, 2, nullptr);
  }
  void type(char c) {
    if (typed_.size() >= 40) return;
    typed_ += c;
    mvaddch(19, 21 + static_cast<int>(typed_.size()), static_cast<chtype>(c));
  }

 private:
  int highlighted_ = 0;
  std::string typed_;
};

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLACK);
  init_pair(2, COLOR_YELLOW, COLOR_CYAN);
  Menu menu;
  menu.draw();
  for (int key; (key = getch()) != 17;) {
    if (key == KEY_UP) menu.move(-1);
    else if (key == KEY_DOWN) menu.move(1);
    else if (key == KEY_RESIZE) menu.draw();
    else if (key >= 'a' && key <= 'z') menu.type(static_cast<char>(key));
    refresh();
  }
  endwin();
  return 0;
}
