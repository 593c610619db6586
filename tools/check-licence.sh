#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Fails listing every tracked file that takes a licence header
# (tools/licence-header.sh) and lacks it; tools/add-spdx.sh adds them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/licence-header.sh

missing=()
while IFS=$'\t' read -r style path; do
  has_licence_header "$style" "$path" || missing+=("$path")
done < <(licence_files)
if [[ ${#missing[@]} -ne 0 ]]; then
  echo "without the licence header (tools/add-spdx.sh adds it):" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "every file has its licence header"
