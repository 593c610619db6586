#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Fails unless debian/changelog's latest version is the one CMakeLists.txt sets
# in project(): the package is released with the program's own version.
set -euo pipefail
cd "$(dirname "$0")/.."
project_version=$(sed -nE 's/^project\(orthix VERSION ([0-9.]+) .*/\1/p' CMakeLists.txt)
changelog_version=$(sed -nE '1s/^orthix \(([^)]*)\).*/\1/p' debian/changelog)
if [[ -z "$project_version" || "$project_version" != "$changelog_version" ]]; then
  echo "debian/changelog is at version '$changelog_version' but CMakeLists.txt at '$project_version'" >&2
  exit 1
fi
echo "$project_version"
