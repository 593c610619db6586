#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# The install test: the built orthix package installed with apt-get into a fresh minimal Debian 12 root, its
# program and manual page used there, then purged, leaving no file of it behind. Needs root (debootstrap,
# chroot, mount); skipped with the reason otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(cd "${1:-build}" && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: the install test needs root for debootstrap, chroot and mount (run make deb-test as root)"
  exit 0
fi
version=$(tools/check-deb-version.sh)
deb="$build_dir/orthix_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[[ -f "$deb" ]] || { echo "no package $deb: run make deb first" >&2; exit 1; }

root=$(mktemp -d /var/tmp/orthix-root.XXXXXX)
chmod 755 "$root"  # apt's _apt and man-db's man users read inside it
# Whatever happens: every mount under the root let go (deepest first), then the root removed.
cleanup() {
  local mounts
  mounts=$(awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts | sort -r)
  for m in $mounts; do umount -l "$m" || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP  # through the EXIT trap

step_start=$SECONDS
indent() { sed 's/^/     /'; }
step() { echo "== [$((SECONDS - step_start)) s] $*"; }
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# The paths of the root, without the ones the system itself keeps changing (package database and caches,
# logs, kernel file systems, and the copies of the user and group files that adding or removing a system
# user of a dependency leaves, such as /etc/shadow-).
file_list() {
  in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log \) -prune \
    -o \! -regex '/etc/\(passwd\|group\|shadow\|gshadow\|subuid\|subgid\)-' -print | LC_ALL=C sort
}

step "debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
  { cat "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mount --bind /dev/pts "$root/dev/pts"  # dpkg's log of each package's scripts runs on a pseudo-terminal
# No service of a package starts inside the root.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# What a Debian system has before ORTHIX comes: man-db, and console-setup,
# which the installer puts on every system. Its maintainer scripts make files
# of their own (the cached keyboard and font set-up) that stay when it goes,
# and they are not ORTHIX's to remove; the window's font is recommended from
# it, so on a root without it the install would bring it.
step "man-db and console-setup in the root"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends man-db console-setup > /dev/null
before=$(file_list)

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" | grep -E '^Setting up orthix|newly installed' ||
  true
failures=0
check() {  # description, then the command
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
files=$(in_root dpkg -L orthix | grep -vx '/\.')  # "/." is the root itself
indent <<< "$files"

# A user's login PATH (/etc/profile) finds the program in /usr/games.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
answer=$(chroot "$root" /usr/bin/env -i PATH=$user_path orthix --version 2>&1 || true)
check "orthix --version says 'orthix $version' (it said '$answer')" test "$answer" = "orthix $version"
page=$(in_root sh -c 'MANWIDTH=80 man 6 orthix 2>&1' || true)
check "man 6 orthix shows the page" grep -q "orthix - a spelling drill on the colour text screen" <<< "$page"
sed -n '1,6p' <<< "$page" | indent
# shellcheck disable=SC2016  # ${Status} is dpkg-query's, not the shell's
installed() { in_root dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
for library in libasound2 libcups2 libsqlite3-0 libespeak-ng1 libsdl2-2.0-0 unifont; do
  check "recommended $library installed with it" installed "$library"
done

step "apt-get purge orthix, then autoremove --purge"
in_root apt-get purge -y -q orthix | grep -E '^(Removing|Purging)' || true
in_root apt-get autoremove --purge -y -q | grep -E '^(Removing|Purging)' | indent || true
after=$(file_list)
left=$(diff <(echo "$before") <(echo "$after") || true)
check "the root's files are as before the install" test -z "$left"
[[ -z "$left" ]] || indent <<< "$left"
# A path of the package still there, which was not there before it came.
still=$(while read -r f; do
  if [[ -e "$root$f" ]] && ! grep -qxF -- "$f" <<< "$before"; then echo "$f"; fi
done <<< "$files")
check "none of the package's paths is left" test -z "$still"
[[ -z "$still" ]] || indent <<< "$still"
# shellcheck disable=SC2016  # ${Status} is dpkg-query's, not the shell's
status=$(in_root dpkg-query -W -f='${Status}' orthix 2>/dev/null || true)
check "dpkg knows no orthix, not even its configuration (it says '$status')" test -z "$status"

step "done"
if [[ $failures -ne 0 ]]; then echo "install test: $failures failed"; exit 1; fi
echo "install test: installed, used and removed without a trace"
