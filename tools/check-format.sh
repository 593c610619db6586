#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Fails when a tracked C++ source is not laid out as .clang-format says; one line for each such file.
set -uo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
command -v "$CLANG_FORMAT" > /dev/null || { echo "$CLANG_FORMAT not found"; exit 2; }

status=0
while IFS= read -r file; do
  if ! "$CLANG_FORMAT" --dry-run -Werror "$file" > /dev/null 2>&1; then
    echo "$file: not formatted (run: $CLANG_FORMAT -i $file)"
    status=1
  fi
done < <(git ls-files -- '*.cpp' '*.h')
exit $status
