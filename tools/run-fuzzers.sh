#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Builds the libFuzzer targets with clang and runs each for a bounded time
# over its seed corpus. Any crash, hang, sanitizer report or broken invariant
# fails the run. Usage: tools/run-fuzzers.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-30}}
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORTHIX_TESTS=OFF -DORTHIX_FUZZ=ON > /dev/null
cmake --build "$build" -j "$(nproc)"

status=0
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target="$build/tests/fuzz/${name}_fuzz"
  [[ -x "$target" ]] || { echo "no fuzz target for corpus $name" >&2; status=1; continue; }
  work=$(mktemp -d)
  echo "fuzzing $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
      "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
      -artifact_prefix="$work/" "$work" "$seeds" > "$work/log" 2>&1; then
    echo "fuzz target $name failed:" >&2
    tail -n 40 "$work/log" >&2
    ls "$work" >&2
    status=1
  else
    grep -E '^#[0-9]+ +DONE' "$work/log" || tail -n 2 "$work/log"
  fi
  rm -rf "$work"
done
exit $status
