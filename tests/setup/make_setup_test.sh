#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# make (no target), make run, make test and make deb as a normal user on a system that lacks every package (apt-get, dpkg-query
# and sudo are stubs on PATH): each prints one line, that line installs all the target needs, then nothing is missing.
set -euo pipefail
source_dir=$(cd "$1" && pwd)

work=$(mktemp -d /tmp/orthix-setup.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/tree/tools" "$work/bin" "$work/state"
cp "$source_dir/Makefile" "$work/tree/"
cp "$source_dir/tools/install-deps.sh" "$work/tree/tools/"
chmod 777 "$work/state"  # the stubs write here as the normal user

# The few real programs the set-up runs; nothing else of the system is on PATH.
for tool in bash make id grep nproc; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
# A package counts as installed once the stubbed apt-get has installed it.
cat > "$work/bin/dpkg-query" <<STUB
#!$(command -v bash)
package=\${!#}
if /usr/bin/grep -qx -- "\$package" "$work/state/installed" 2>/dev/null; then printf 'install ok installed'; exit 0; fi
echo "dpkg-query: no packages found matching \$package" >&2
exit 1
STUB
cat > "$work/bin/apt-get" <<STUB
#!$(command -v bash)
echo "apt-get \$*" >> "$work/state/apt.log"
[[ "\$1" == update ]] && { : > "$work/state/lists"; exit 0; }
[[ "\$1" == install && -e "$work/state/lists" ]] || { echo "E: Unable to locate package" >&2; exit 100; }
for word in "\${@:2}"; do [[ "\$word" == -* ]] || echo "\$word" >> "$work/state/installed"; done
STUB
cat > "$work/sudo" <<STUB
#!$(command -v bash)
echo "sudo \$*" >> "$work/state/apt.log"
exec "\$@"
STUB
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/sudo"

# Runs a command in the copied tree as a normal user with only the stubs and the tools above.
as_user() {
  local user=()
  [[ $(id -u) -eq 0 ]] && user=(/usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups)
  (cd "$work/tree" && "${user[@]}" /usr/bin/env -i PATH="$work/bin" HOME="$work/state" LANG=C "$@")
}

failures=0
fail() { echo "FAIL [$label]: $*"; failures=$((failures + 1)); }

# target (- for none) | set-up target it runs | sudo on PATH | a package it must name | a package it must not name
cases=(
  "-    deps      yes libncurses-dev libgtest-dev"
  "-    deps      no  libncurses-dev libgtest-dev"
  "run  deps      yes libncurses-dev libgtest-dev"
  "run  deps      no  libncurses-dev libgtest-dev"
  "test deps-test yes libncurses-dev|libgtest-dev|cups-daemon|espeak-ng-data -"
  "test deps-test no  libncurses-dev|libgtest-dev|cups-daemon|espeak-ng-data -"
  "deb  deps-deb  yes libncurses-dev|libespeak-ng-dev|debhelper|lintian|debootstrap libgtest-dev"
  "deb  deps-deb  no  libncurses-dev|libespeak-ng-dev|debhelper|lintian|debootstrap libgtest-dev"
)
for row in "${cases[@]}"; do
  read -r target setup sudo must must_not <<< "$row"
  label="make $target, sudo $sudo"
  goal=("$target")
  if [[ $target == - ]]; then
    label="make, sudo $sudo"
    goal=()
  fi
  rm -f "$work/state/installed" "$work/state/lists" "$work/state/apt.log" "$work/bin/sudo"
  [[ $sudo == yes ]] && ln -s "$work/sudo" "$work/bin/sudo"

  status=0
  output=$(as_user make "${goal[@]}" 2>&1) || status=$?
  [[ $status -ne 0 ]] || fail "ended with status 0"
  [[ ! -e "$work/state/apt.log" ]] || fail "ran apt-get or sudo itself: $(cat "$work/state/apt.log")"
  # Every line but make's own report of the stop.
  lines=$(grep -v '^make: \*\*\* ' <<< "$output" || true)
  if [[ $(grep -c . <<< "$lines") -ne 1 ]]; then
    fail "printed $(grep -c . <<< "$lines") lines, not one:"$'\n'"$output"
    continue
  fi
  if [[ $sudo == yes ]]; then
    command=${lines#ORTHIX needs packages; run: sudo }
    if [[ "$command" != "$lines" ]]; then command="sudo $command"; else fail "not a sudo line: $lines"; fi
  else
    command=${lines#ORTHIX needs packages; as root: }
    [[ "$command" != "$lines" ]] || fail "not an 'as root:' line: $lines"
    [[ "$command" != *sudo* ]] || fail "names sudo, which is not there: $lines"
  fi
  [[ "$command" == *"apt-get update && "* ]] || fail "no apt-get update first: $lines"
  IFS='|' read -r -a needed <<< "$must"
  for p in "${needed[@]}"; do [[ " $command " == *" $p "* ]] || fail "does not name $p: $lines"; done
  [[ $must_not == - || " $command " != *" $must_not "* ]] || fail "names $must_not: $lines"

  # The line alone installs everything: after it the set-up finds nothing missing.
  as_user bash -c "$command" > /dev/null 2>&1 || fail "the line failed: $command"
  again=$(as_user make "$setup" 2>&1) || fail "set-up still stops after the line: $again"
  [[ -z "$again" ]] || fail "set-up still prints after the line: $again"
done

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "make, make run, make test, make deb: one complete install line each, with sudo and without"
