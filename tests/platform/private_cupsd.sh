#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# A private CUPS scheduler for the printing tests: everything lives in one
# folder, it listens only on a Unix socket there (no TCP port, so it meets
# no other scheduler), and its one queue hands each job to a capture backend
# that stores the job's bytes in DIR/jobs/. It runs as whoever starts it: a
# normal user's cupsd runs its helpers and the backend as that user.
#
#   private_cupsd.sh serve DIR     write the configuration and run cupsd in
#                                  the foreground (exec: the caller's child
#                                  process becomes cupsd itself)
#   private_cupsd.sh add-queue DIR NAME
#                                  add an enabled queue NAME on the capture
#                                  backend and make it the server's default
set -eu

command=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)
socket="$dir/cups.sock"

case "$command" in
serve)
  mkdir -p "$dir/root" "$dir/state" "$dir/cache" "$dir/spool" "$dir/tmp" \
           "$dir/log" "$dir/jobs" "$dir/bin/backend"
  # The scheduler runs its helpers from ServerBin: borrow the system's, but
  # keep backends private so the only device is the capture backend. Under
  # root a backend readable only by root is run as root (not as lp), so it
  # can write DIR/jobs; under a normal user everything is that user's.
  for sub in daemon filter notifier monitor cgi-bin driver; do
    [ -e "/usr/lib/cups/$sub" ] && ln -sfn "/usr/lib/cups/$sub" "$dir/bin/$sub"
  done
  cp "$here/capture_backend.sh" "$dir/bin/backend/capture"
  chmod 0700 "$dir/bin/backend/capture"

  cat >"$dir/root/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/tmp
ServerBin $dir/bin
DataDir /usr/share/cups
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
  exec /usr/sbin/cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf"
  ;;
add-queue)
  name=$3
  CUPS_SERVER=$socket /usr/sbin/lpadmin -p "$name" -E -v "capture:$dir/jobs" 2>&1
  CUPS_SERVER=$socket /usr/sbin/lpadmin -d "$name"
  ;;
*)
  echo "usage: $0 serve DIR | add-queue DIR NAME" >&2
  exit 2
  ;;
esac
