#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# clang-tidy with the committed .clang-tidy on every source file of the
# program (not the tests or tools), from the build's compile_commands.json.
# Prints each finding once; exit status 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -f $build/compile_commands.json ]] || { echo "check-tidy: no $build/compile_commands.json (configure first)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' | grep -v -E '^(tests|tools)/')
findings=$(run-clang-tidy -p "$build" -j "$(nproc)" -quiet "${files[@]}" 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' | grep -E '(warning|error):' | sort -u || true)
if [[ -n $findings ]]; then
  echo "$findings"
  echo "check-tidy: $(wc -l <<<"$findings") findings" >&2
  exit 1
fi
echo "check-tidy: no finding in ${#files[@]} files"
