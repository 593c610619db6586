// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The benchmark's peer for memory and start-up: a bare C++ program on
// ncursesw that takes the terminal, draws one coloured 80 x 25 screen with a
// prompt, waits for a key and gives the terminal back. Not part of ORTHIX.
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  attron(COLOR_PAIR(1));
  const std::string row(80, ' ');
  for (int r = 0; r < 25; ++r) mvaddstr(r, 0, row.c_str());
  mvaddstr(12, 30, " Press Any Key. . . ");
  refresh();
  getch();
  endwin();
  return 0;
}
