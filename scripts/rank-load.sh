#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end load on loopback, the ranking server and a Redis sorted set side
# by side, with one load client (build/bench/rank_load) for both:
#   scripts/rank-load.sh sqlite|postgresql|both [RECORDS] [SECONDS] [MIX_SECONDS]
# For each store: seeds a fresh database with RECORDS records (default
# 1000000), starts tocklark-server on 127.0.0.1 and measures
#   - top10 / myrank / around / count at 50 connections for SECONDS each (default 10)
#   - a signed top 10 with 2000 idle and 8 dripping connections open
#   - 1000 clients playing the game's mix (create, list, count, upload) for MIX_SECONDS (default 60)
# and then Redis (Debian's redis-server, installed here when missing) with
# RECORDS members answering the same four queries at the same concurrency.
# MIX_SECONDS 0 measures the four queries alone (no idle, dripping or mix
# stage): the side-by-side figures of the queries against Redis, sooner.
# PostgreSQL runs in a private instance (scripts/pg-test-instance.sh). Only
# 127.0.0.1 is ever contacted; every run is bounded in time.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-sqlite}"; records="${2:-1000000}"; seconds="${3:-10}"; mix_seconds="${4:-60}"
server=build/tocklark-server
load=build/bench/rank_load
for b in "$server" "$load"; do
  [ -x "$b" ] || { echo "build first: $b is missing (cmake --build build)" >&2; exit 1; }
done
if ! command -v redis-server >/dev/null; then
  echo "installing Debian's redis-server for the comparison"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends redis-server redis-tools
fi
# Thousands of connections on both ends.
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d /tmp/tk-rank-load.XXXXXX)
chmod 755 "$work"  # the private PostgreSQL runs as its own user
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  scripts/pg-test-instance.sh stop "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export TOCKLARK_APP_KEY=load-app-key TOCKLARK_CLIENT_KEY=load-client-key
keys=(--app-key "$TOCKLARK_APP_KEY" --client-key "$TOCKLARK_CLIENT_KEY")

wait_listening() {  # LOG
  for _ in $(seq 100); do grep -q listening "$1" 2>/dev/null && return 0; sleep 0.1; done
  echo "the server did not start:" >&2; cat "$1" >&2; exit 1
}

run_store() {  # sqlite|postgresql
  local store=$1 db
  if [ "$store" = postgresql ]; then
    scripts/pg-test-instance.sh start "$work/pg"
    db=$(cat "$work/pg/conninfo")
  else
    db="sqlite:$work/ranking.db"
  fi
  echo "== $store: seeding $records records"
  "$server" --db "$db" seed "$records" >/dev/null
  local port=$(( 30000 + RANDOM % 20000 ))
  # Requests are logged at info; the load runs at warn so that stderr is not what is measured.
  "$server" --db "$db" --listen "127.0.0.1:$port" --threads 16 --io-threads 4 --guess-limit 100000 \
    --max-connections-per-address 20000 --log-level warn >"$work/server-$store.log" 2>&1 &
  pids+=($!)
  wait_listening "$work/server-$store.log"
  for q in top10 myrank around count; do
    "$load" http --port "$port" --connections 50 --seconds "$seconds" --query "$q" --records "$records" "${keys[@]}" |
      sed "s/^/store=$store /"
  done
  if [ "$mix_seconds" -gt 0 ]; then
    "$load" http --port "$port" --connections 4 --seconds "$seconds" --query top10 --records "$records" \
      --idle 2000 --drip 8 "${keys[@]}" | sed "s/^/store=$store /"
    "$load" http --port "$port" --connections 1000 --seconds "$mix_seconds" --query mix --records "$records" "${keys[@]}" |
      sed "s/^/store=$store /"
  fi
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'
  if [ "$store" = postgresql ]; then scripts/pg-test-instance.sh stop "$work/pg"; fi
}

case "$kind" in
  sqlite|postgresql) run_store "$kind" ;;
  both) run_store sqlite; run_store postgresql ;;
  *) echo "usage: $0 sqlite|postgresql|both [RECORDS] [SECONDS] [MIX_SECONDS]" >&2; exit 2 ;;
esac

echo "== redis: $records members in one sorted set"
rport=$(( 30000 + RANDOM % 20000 ))
redis-server --bind 127.0.0.1 --port "$rport" --save '' --appendonly no --daemonize no \
  --dir "$work" >"$work/redis.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do redis-cli -p "$rport" ping >/dev/null 2>&1 && break; sleep 0.1; done
"$load" redis-seed "$records" | redis-cli -p "$rport" --pipe >/dev/null
for q in top10 myrank around count; do
  "$load" redis --port "$rport" --connections 50 --seconds "$seconds" --query "$q" --records "$records" |
    sed "s/^/store=redis /"
done
