#!/usr/bin/env bash
# Fails on an #include that runs against the layers, on a system library's headers outside the one
# platform/ .cpp file that wraps the library, and on the headless test host included by the program.
# One line a finding; exit status 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders each layer may include, lowest layer first. main.cpp may include anything;
# tests/ and tools/ are not checked for layers.
declare -A allowed=(
  [console]="console"
  [record]="console record"
  [widgets]="console record widgets"
  [screens]="console record widgets screens"
  [drill]="console record widgets screens drill"
  [reports]="console record widgets screens drill reports"
  [app]="console record widgets screens drill reports app"
  [platform]="console record platform"
)

# Each wrapped library's headers, as an extended regular expression on the included path.
declare -A library=(
  [curses]='^(curses\.h|ncurses.*|term\.h)$'
  [ALSA]='^alsa/'
  [CUPS]='^cups/'
  [SQLite]='^sqlite3\.h$'
  [eSpeak]='^espeak'
)

findings=0
report() {
  echo "$1"
  findings=$((findings + 1))
}

declare -A includers  # library -> "file:line" entries, one a line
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
  layer=${file%%/*}
  if [[ -z ${allowed[$layer]+set} ]]; then
    report "$file:$line: $file is in no layer folder"
    continue
  fi
  to=$layer
  [[ $target == */* ]] && to=${target%%/*}
  if [[ " ${allowed[$layer]} " != *" $to "* ]]; then
    report "$file:$line: $layer/ must not include $target (it may include: ${allowed[$layer]})"
  fi
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
  xargs -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]')

# A library's headers belong in exactly one platform/ .cpp file.
for name in "${!library[@]}"; do
  entries=${includers[$name]:-}
  [[ -z $entries ]] && continue
  wrappers=$(grep -E '^platform/[^/]*\.cpp:' <<<"$entries" | cut -d: -f1 | sort -u || true)
  while IFS= read -r entry; do
    [[ -z $entry ]] && continue
    file=${entry%%:*}
    if [[ $file != platform/*.cpp || $file == platform/*/* ]]; then
      report "$entry: $name headers outside platform/ (only one platform/ .cpp file may include them)"
    elif [[ $(wc -l <<<"$wrappers") -gt 1 ]]; then
      report "$entry: $name headers in more than one platform/ .cpp file: $(echo $wrappers)"
    fi
  done <<<"$entries"
done

exit $((findings > 0))
