#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --test, testing)
# ORTHIX needs, when they are missing. As root it runs apt-get; otherwise it
# prints the one line to run and stops.
set -euo pipefail

build_packages=(cmake ninja-build g++ make pkg-config libncurses-dev libasound2-dev libcups2-dev libsqlite3-dev
  libespeak-ng-dev)
# locales: the character maps and locale sources the terminal tests build a
# Latin-1 locale from with localedef, in a folder of their own.
# espeak-ng-data: the voices the speech tests synthesise with.
test_packages=(espeak-ng-data libgtest-dev libgmock-dev libvterm-dev locales cups-daemon cups-client clang libclang-rt-14-dev clang-format clang-tidy)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "--test" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "ORTHIX needs these packages; install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
