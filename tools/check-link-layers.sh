#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Proves that the build refuses a call into a layer that may not be used: in
# a scratch copy of the tree, widgets/ is made to call the drill's
# draw_word_index, and building the widgets' link check must fail on exactly
# that undefined reference. Exit 0 when it does.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$scratch"
file=$scratch/widgets/message_box.cpp
sed -i '0,/^#include "widgets\/message_box.h"/s//&\n#include "drill\/word_draw.h"/' "$file"
printf '\nnamespace orthix {\nint layer_probe(Console& console) { return draw_word_index(console); }\n}  // namespace orthix\n' >>"$file"
cmake -S "$scratch" -B "$scratch/build" -G Ninja -DORTHIX_TESTS=OFF >/dev/null
if cmake --build "$scratch/build" --target orthix -j "$(nproc)" >"$scratch/log" 2>&1; then
  echo "check-link-layers: widgets/ calling drill/ built; the layers are not enforced at link time" >&2
  exit 1
fi
if ! grep -q "undefined reference to \`orthix::draw_word_index" "$scratch/log"; then
  echo "check-link-layers: the build failed, but not on the probe's call:" >&2
  tail -20 "$scratch/log" >&2
  exit 1
fi
echo "check-link-layers: the build refuses widgets/ calling drill/"
