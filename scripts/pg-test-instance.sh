#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts or stops a private PostgreSQL instance for the server's tests:
#   pg-test-instance.sh start DIR   initdb into DIR/data, listen on a unix socket in DIR only (no TCP),
#                                   write the connection URI to DIR/conninfo
#   pg-test-instance.sh stop DIR    stop it and remove DIR
#   pg-test-instance.sh halt DIR    stop it, keeping its data (a database outage in a test)
#   pg-test-instance.sh resume DIR  start a halted instance again on the same socket and port
# As root the server runs as the postgres user, since initdb refuses root.
set -euo pipefail
cmd="${1:-}"; dir="${2:-}"
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop|halt|resume DIR" >&2; exit 2
fi

bindir=""
for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  if [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ]; then bindir="$d"; break; fi
done
if [ -z "$bindir" ]; then
  echo "error: PostgreSQL's initdb and pg_ctl were not found under /usr/lib/postgresql/*/bin;" \
       "install Debian's postgresql package (scripts/install-deps.sh does)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$cmd" in
  start)
    if [ -f "$dir/conninfo" ] && as_owner "$bindir/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
      exit 0
    fi
    rm -rf "$dir"
    mkdir -p "$dir/data" "$dir/socket"
    if [ "$(id -u)" -eq 0 ]; then chown -R postgres "$dir"; fi
    as_owner "$bindir/initdb" -D "$dir/data" -A trust -U postgres --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 || {
      echo "error: initdb failed:" >&2; cat "$dir/initdb.log" >&2; exit 1; }
    port=$(( 20000 + RANDOM % 20000 ))
    echo "-c listen_addresses='' -k $dir/socket -p $port -c fsync=off -c synchronous_commit=off -c max_connections=200" \
      >"$dir/options"
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 -o "$(cat "$dir/options")" \
      start >/dev/null || { echo "error: PostgreSQL did not start:" >&2; cat "$dir/server.log" >&2; exit 1; }
    echo "postgresql:///postgres?host=$dir/socket&port=$port&user=postgres" >"$dir/conninfo"
    ;;
  stop)
    if [ -d "$dir/data" ]; then
      as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  halt)
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    ;;
  resume)
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 -o "$(cat "$dir/options")" \
      start >/dev/null || { echo "error: PostgreSQL did not start again:" >&2; cat "$dir/server.log" >&2; exit 1; }
    ;;
  *)
    echo "usage: $0 start|stop|halt|resume DIR" >&2; exit 2 ;;
esac
