#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Every option that `orthix --help` names is described in the manual page's
# OPTIONS and named in the README, and the manual names no option the
# program lacks; the page passes lexgrog and man --warnings without a word.
#   options_documented_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source_dir=$2
page="$source_dir/docs/orthix.6"
readme="$source_dir/README.md"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

options_in() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
help_options=$("$program" --help | options_in)
[[ $(wc -l <<< "$help_options") -ge 10 ]] || fail "--help names too few options: $help_options"
# The OPTIONS section, roff's \- read as -.
manual_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed 's/\\-/-/g' | options_in)
readme_options=$(options_in < "$readme")

while read -r option; do
  grep -qx -- "$option" <<< "$manual_options" || fail "$option is not in the manual page's OPTIONS"
  grep -qx -- "$option" <<< "$readme_options" || fail "$option is not in README.md"
done <<< "$help_options"
while read -r option; do
  grep -qx -- "$option" <<< "$help_options" || fail "the manual page's $option is not an option of --help"
done <<< "$manual_options"

whatis=$(lexgrog "$page" 2>&1) || fail "lexgrog finds no NAME line: $whatis"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null) || fail "man cannot format the page"
[[ -z $warnings ]] || fail "man --warnings says: $warnings"

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "$(wc -l <<< "$help_options") options of --help in the manual page and the README; $whatis"
