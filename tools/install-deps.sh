#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Installs the Debian packages that building ORTHIX needs, when they are
# missing: with --test also those the test suite needs, with --deb also those
# that build and check the Debian package. As root it runs apt-get; otherwise
# it prints one line that installs all of them and stops with status 1.
set -euo pipefail

build_packages=(cmake ninja-build g++ make pkg-config libncurses-dev libasound2-dev libcups2-dev libsqlite3-dev
  libespeak-ng-dev libsdl2-dev zlib1g-dev libutf8proc-dev libexpat1-dev libunistring-dev)
# locales: the character maps and locale sources the terminal tests build a
# Latin-1 locale from with localedef, in a folder of their own. cups-daemon:
# the tests start a private print server of their own. espeak-ng-data: the
# voices the speech tests synthesise with. man-db: lexgrog and man --warnings
# on the manual page. xvfb, libx11-dev, libxtst-dev: the window tests' own X
# server, its pixels read back and keys pressed through XTest;
# console-setup-linux and unifont: the window's fonts. openbox: a small window
# manager on that server, which full screen needs (SDL asks the window
# manager for it). sqlite3: the shell the history's tests hold a lock and
# change a file with, write a file as an older ORTHIX did, and the benchmark
# compares with its CSV export. python3: its csv module reads the history's
# CSV back as a spreadsheet would. kdeedu-kvtml-data: Debian's own KVTML
# word lists, which --lists must find and --words read.
test_packages=(libgtest-dev libgmock-dev libvterm-dev locales cups-daemon cups-client clang libclang-rt-14-dev
  clang-format clang-tidy espeak-ng-data man-db xvfb libx11-dev libxtst-dev libsdl2-2.0-0 console-setup-linux unifont
  openbox sqlite3 python3 kdeedu-kvtml-data)
# make deb and its install test (tools/check-package.sh). build-essential:
# dpkg-buildpackage checks for it beside the package's own build packages.
# licensecheck: the licence of every source file, read as Debian reads it.
deb_packages=(build-essential debhelper dpkg-dev lintian desktop-file-utils debootstrap git licensecheck)

wanted=("${build_packages[@]}")
for option in "$@"; do
  case "$option" in
    --test) wanted+=("${test_packages[@]}") ;;
    --deb) wanted+=("${deb_packages[@]}") ;;
    *) echo "usage: $0 [--test] [--deb]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  # One line that does all of it, package lists first (a fresh system has none).
  if command -v sudo > /dev/null; then
    echo "ORTHIX needs packages; run: sudo apt-get update && sudo $install" >&2
  else
    echo "ORTHIX needs packages; as root: apt-get update && $install" >&2
  fi
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
