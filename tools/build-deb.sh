#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# Builds orthix_<version>_<arch>.deb with dpkg-buildpackage on a copy of the
# tree (the source tree stays clean), moves it into the build folder, lists it
# and runs lintian on it, failing on any error or warning.
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
version=$(tools/check-deb-version.sh)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

stage=$(mktemp -d /tmp/orthix-deb.XXXXXX)
trap 'rm -rf "$stage"' EXIT
tree="$stage/orthix-$version"
mkdir "$tree"
# The files git knows and the new ones it does not ignore: never a build folder.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$tree"

(cd "$tree" && dpkg-buildpackage -b -us -uc -J"${JOBS:-$(nproc)}")

mv -f "$stage"/orthix_"$version"_"$arch".{deb,buildinfo,changes} "$out_dir/"
# The debug symbols, unless DEB_BUILD_OPTIONS has noddebs.
if [[ -e "$stage/orthix-dbgsym_${version}_$arch.deb" ]]; then mv -f "$stage/orthix-dbgsym_${version}_$arch.deb" "$out_dir/"; fi
deb="$out_dir/orthix_${version}_${arch}.deb"
echo "== $deb"
dpkg-deb -c "$deb"
echo "== lintian"
# The .changes file: the package, its debug symbols and the build's record.
lintian --fail-on error,warning --display-info "$out_dir/orthix_${version}_${arch}.changes"
echo "lintian: no error, no warning"
