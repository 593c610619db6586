#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# A CUPS backend that stores every job's bytes, unchanged, as DIR/job-ID,
# where the device URI is capture:DIR. The file appears (by rename) only when
# the whole job is in it.
case $# in
0) echo 'direct capture "Unknown" "Job capture for tests"'; exit 0 ;;
5|6) ;;
*) echo "Usage: capture job-id user title copies options [file]" >&2; exit 1 ;;
esac
dir=${DEVICE_URI#capture:}
part="$dir/.job-$1"
if [ $# -eq 6 ]; then cat -- "$6" >"$part"; else cat >"$part"; fi || exit 1
mv -f -- "$part" "$dir/job-$1"
