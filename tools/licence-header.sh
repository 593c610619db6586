#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# What the licence header of each tracked file is, for tools/add-spdx.sh and
# tools/check-licence.sh (sourced by both). A header is two comment lines:
# the SPDX identifier, and the copyright with the grant in words, which
# licensecheck needs to read "or later" (it reads the bare identifier as
# GPL-3 alone).
#
#   licence_files        one "STYLE<TAB>PATH" a tracked file that takes a header
#   licence_header STYLE the header's lines in that file's comment syntax
#
# STYLE says the comment and where the header goes: slash (// at the top),
# hash (# at the top), shebang (# after the #! line), roff (.\" at the top),
# html (<!-- --> at the top), xml (<!-- --> after the <?xml?> line).
# Data and formats without comments take none: the fuzz corpus, the example
# word list, debian/changelog, debian/source/format, debian/copyright (which
# states the licence itself) and LICENSE.

readonly LICENCE_ID="SPDX-License-Identifier: GPL-3.0-or-later"
readonly LICENCE_WORDS="Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later"

licence_files() {
  local path
  git ls-files | while IFS= read -r path; do
    case "$path" in
      tests/fuzz/corpus/* | examples/* | LICENSE | debian/changelog | debian/source/format | debian/copyright) continue ;;
      *.cpp | *.h | *.c) printf 'slash\t%s\n' "$path" ;;
      *.6) printf 'roff\t%s\n' "$path" ;;
      *.md) printf 'html\t%s\n' "$path" ;;
      *.svg) printf 'xml\t%s\n' "$path" ;;
      *)
        if [[ $(head -c 2 "$path") == '#!' ]]; then
          printf 'shebang\t%s\n' "$path"
        else
          # CMake, make, the desktop entry, debian/control and .install, and
          # the tools' settings (.clang-format, .editorconfig, ...): # comments.
          printf 'hash\t%s\n' "$path"
        fi
        ;;
    esac
  done
}

licence_header() {
  local line
  for line in "$LICENCE_ID" "$LICENCE_WORDS"; do
    case "$1" in
      slash) printf '// %s\n' "$line" ;;
      hash | shebang) printf '# %s\n' "$line" ;;
      roff) printf '.\\" %s\n' "$line" ;;
      html | xml) printf '<!-- %s -->\n' "$line" ;;
    esac
  done
}

# True when the file's first lines hold the header (a shebang or XML
# declaration may come before it).
has_licence_header() {
  local style=$1 path=$2
  local top
  top=$(head -n 4 -- "$path")
  local line
  while IFS= read -r line; do
    [[ $top == *"$line"* ]] || return 1
  done < <(licence_header "$style")
}
