#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Benchmarks of the built orthix in a pseudo-terminal and in its window on an
# Xvfb of their own (not tests): builds the measuring programs into BUILD_DIR
# and prints its figures with the machine.
# Usage: tools/bench.sh [BUILD_DIR] [SECONDS_PER_WAIT]
set -euo pipefail

build_dir=${1:-build}
seconds=${2:-10}
cmake --build "$build_dir" --target orthix orthix_terminal_bench orthix_session_timing_bench \
  orthix_terminal_quiet_bench orthix_devices_bench orthix_history_bench orthix_speech_bench orthix_window_bench >/dev/null
# The bare ncurses peers, built as any small ncurses program would be.
peers="$build_dir/bench-peers"
mkdir -p "$peers"
ncurses_flags=$(pkg-config --cflags --libs ncursesw)
cc -O2 -o "$peers/bare_menu_c" tools/bench/peers/bare_menu.c $ncurses_flags
c++ -O2 -std=c++20 -o "$peers/bare_menu_cpp" tools/bench/peers/bare_menu.cpp $ncurses_flags
# The bare SDL2 window, built and linked as any small SDL2 program would be.
cc -O2 -o "$peers/bare_window" tools/bench/peers/bare_window.c $(pkg-config --cflags --libs sdl2)

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores, $(uname -sr)"
echo "build:   $(grep -m1 CMAKE_BUILD_TYPE "$build_dir/CMakeCache.txt" | cut -d= -f2)"
echo "terminal: libvterm $(pkg-config --modversion vterm), TERM=xterm-256color, 80 x 25"
echo "window:   SDL2 $(pkg-config --modversion sdl2) on Xvfb $(dpkg-query -W -f='${Version}' xvfb 2>/dev/null), 1280 x 1024 x 24"

# One benchmark program of the build (orthix_NAME) with its arguments, after a
# blank line.
run() {
  local name=$1
  shift
  echo
  "$(find "$build_dir" -name "orthix_$name" -type f -perm -u+x | head -1)" "$@"
}

run terminal_bench "$seconds"
run terminal_quiet_bench "$seconds" "$peers/bare_menu_c" "$peers/bare_menu_cpp"
run session_timing_bench 3
run devices_bench 7
run history_bench 10
run speech_bench 7
run window_bench "$seconds" "$peers/bare_window" 7
