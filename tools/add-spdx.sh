#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Adds the licence header (tools/licence-header.sh) to every tracked file that
# takes one and lacks it: at the top, or after a #! line or an XML
# declaration. A file that has it is left as it is, so a second run changes
# nothing. Prints each file it changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/licence-header.sh

changed=0
while IFS=$'\t' read -r style path; do
  has_licence_header "$style" "$path" && continue
  header=$(licence_header "$style")
  temporary=$(mktemp "$path.XXXXXX")
  case "$style" in
    shebang | xml)
      { head -n 1 -- "$path"; printf '%s\n' "$header"; tail -n +2 -- "$path"; } > "$temporary" ;;
    *)
      { printf '%s\n' "$header"; cat -- "$path"; } > "$temporary" ;;
  esac
  chmod --reference="$path" "$temporary"
  mv -- "$temporary" "$path"
  echo "$path"
  changed=$((changed + 1))
done < <(licence_files)
echo "licence header added to $changed files" >&2
