#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Fails on an #include that runs against the layers of cmake/layers.txt, on a system library's
# headers outside the one platform/ .cpp file that wraps the library, and on the headless test
# host included by the program. One line a finding; exit status 1 when there is any.
# With --diagram, prints the layers as CODE-MAP.md shows them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# The table: each layer's folder and the layers it uses directly.
declare -A folder_of uses_of
order=()
while read -r name folder uses; do
  [[ -z $name || $name == \#* ]] && continue
  folder_of[$name]=$folder
  uses_of[$name]=$uses
  order+=("$name")
done <cmake/layers.txt

if [[ ${1:-} == --diagram ]]; then
  # One line a layer: its folder, then the folders it uses.
  for name in "${order[@]}"; do
    line="    ${folder_of[$name]}/"
    if [[ -n ${uses_of[$name]} ]]; then
      used=()
      for u in ${uses_of[$name]}; do used+=("${folder_of[$u]}/"); done
      line=$(printf '%-30s uses %s' "$line" "${used[*]}")
    fi
    echo "${line%"${line##*[! ]}"}"
  done
  exit 0
fi

# What each layer may include: its own folder and every layer below it that it uses, in turn.
declare -A reach
reach_of() {
  local name=$1 u
  if [[ -z ${reach[$name]+set} ]]; then
    local all=" $name "
    for u in ${uses_of[$name]}; do
      reach_of "$u"
      for r in ${reach[$u]}; do [[ $all == *" $r "* ]] || all+="$r "; done
    done
    reach[$name]=$all
  fi
}
for name in "${order[@]}"; do reach_of "$name"; done

# The layer a path belongs to: the table's longest folder that holds it.
layer_of() {
  local dir=${1%/*} name best="" best_len=0
  [[ $1 == */* ]] || dir=""
  for name in "${order[@]}"; do
    local f=${folder_of[$name]}
    if [[ $dir == "$f" && ${#f} -gt $best_len ]]; then
      best=$name
      best_len=${#f}
    fi
  done
  echo "$best"
}

# Each wrapped library's headers, as an extended regular expression on the included path.
declare -A library=(
  [curses]='^(curses\.h|ncurses.*|term\.h)$'
  [ALSA]='^alsa/'
  [CUPS]='^cups/'
  [SQLite]='^sqlite3\.h$'
  [eSpeak]='^espeak'
  [SDL2]='^SDL2?/|^SDL(_[a-z0-9_]+)?\.h$'
  [zlib]='^zlib\.h$'
  [utf8proc]='^utf8proc\.h$'
  [expat]='^expat(_external)?\.h$'
  [libunistring]='^uniname\.h$'
)

findings=0
report() {
  echo "$1"
  findings=$((findings + 1))
}

declare -A includers  # library -> "file:line" entries, one a line
declare -A file_layer
while IFS=: read -r file line text; do
  [[ $text =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
  target=${BASH_REMATCH[1]}
  in_program=true
  [[ $file == tests/* || $file == tools/* ]] && in_program=false

  # The bare peers the benchmark builds are other programs, not ORTHIX.
  if [[ $file != tools/bench/peers/* ]]; then
    for name in "${!library[@]}"; do
      if [[ $target =~ ${library[$name]} ]]; then includers[$name]+="$file:$line"$'\n'; fi
    done
  fi

  if $in_program && [[ $target == *headless_host.h ]]; then
    report "$file:$line: the program includes the headless test host ($target)"
  fi

  if ! $in_program || [[ $file == main.cpp || $text != *'"'* ]]; then continue; fi
  if [[ -z ${file_layer[$file]+set} ]]; then file_layer[$file]=$(layer_of "$file"); fi
  from=${file_layer[$file]}
  if [[ -z $from ]]; then
    report "$file:$line: $file is in no layer folder (cmake/layers.txt)"
    continue
  fi
  # A header named without a folder is the including file's own folder's.
  to=$from
  if [[ $target == */* ]]; then to=$(layer_of "$target"); fi
  if [[ -z $to || " ${reach[$from]} " != *" $to "* ]]; then
    allowed=()
    for r in ${reach[$from]}; do allowed+=("${folder_of[$r]}/"); done
    report "$file:$line: ${folder_of[$from]}/ must not include $target (it may include: ${allowed[*]})"
  fi
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
  xargs -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]')

# A library's headers belong in exactly one platform/ .cpp file.
for name in "${!library[@]}"; do
  entries=${includers[$name]:-}
  [[ -z $entries ]] && continue
  wrappers=$(grep -E '^platform/.*\.cpp:' <<<"$entries" | cut -d: -f1 | sort -u || true)
  while IFS= read -r entry; do
    [[ -z $entry ]] && continue
    file=${entry%%:*}
    if [[ $file != platform/*.cpp ]]; then
      report "$entry: $name headers outside platform/ (only one platform/ .cpp file may include them)"
    elif [[ $(wc -l <<<"$wrappers") -gt 1 ]]; then
      report "$entry: $name headers in more than one platform/ .cpp file: $(echo $wrappers)"
    fi
  done <<<"$entries"
done

exit $((findings > 0))
