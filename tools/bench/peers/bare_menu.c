// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
/* A bare C ncurses program for the benchmarks: a framed menu of five
   entries at rows 10-14 whose highlight (yellow on cyan) moves with the
   arrow keys, letters echoed on row 20, a full redraw on a resize. It sleeps
   in getch() between keys. Ctrl-Q ends it. */
#include <curses.h>
#include <locale.h>

static const char* const kEntries[5] = {"Begin", "Sound Options", "Speed Options", "Instructions", "Quit"};

static void draw(int highlighted, const char* typed) {
  int i;
  bkgd(COLOR_PAIR(1));
  erase();
  box(stdscr, 0, 0);
  for (i = 0; i < 5; ++i) {
    attrset(COLOR_PAIR(i == highlighted ? 2 : 1));
    mvprintw(9 + i, 22, "  %d  - %-29s", i + 1, kEntries[i]);
  }
  attrset(COLOR_PAIR(1));
  mvprintw(19, 22, "%s", typed);
}

int main(void) {
  char typed[64] = {0};
  int length = 0, highlighted = 0, key;
  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLACK);
  init_pair(2, COLOR_YELLOW, COLOR_CYAN);
  draw(highlighted, typed);
  while ((key = getch()) != 17) {
    if (key == KEY_UP) {
      mvchgat(9 + highlighted, 22, 36, A_NORMAL, 1, NULL);
      highlighted = (highlighted + 4) % 5;
      mvchgat(9 + highlighted, 22, 36, A_NORMAL, 2, NULL);
    } else if (key == KEY_DOWN) {
      mvchgat(9 + highlighted, 22, 36, A_NORMAL, 1, NULL);
      highlighted = (highlighted + 1) % 5;
      mvchgat(9 + highlighted, 22, 36, A_NORMAL, 2, NULL);
    } else if (key == KEY_RESIZE) {
      draw(highlighted, typed);
    } else if (key >= 'a' && key <= 'z' && length < 40) {
      typed[length++] = (char)key;
      mvaddch(19, 21 + length, (chtype)key);
    }
    refresh();
  }
  endwin();
  return 0;
}
