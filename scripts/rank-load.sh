#!/usr/bin/env bash
# End-to-end load on loopback: seeds a fresh ranking database with RECORDS
# records, starts tocklark-server on 127.0.0.1, and runs wrk for SECONDS
# against each of the three list queries (top 10, my rank, the 30 around).
#   scripts/rank-load.sh sqlite|postgresql [RECORDS] [SECONDS]
# PostgreSQL runs in a private instance (scripts/pg-test-instance.sh) that is
# stopped afterwards. Only 127.0.0.1 is ever contacted; every run is bounded.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-sqlite}"; records="${2:-1000000}"; seconds="${3:-10}"
server=build/tocklark-server
[ -x "$server" ] || { echo "build first: $server is missing" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
work=$(mktemp -d /tmp/tk-rank-load.XXXXXX)
chmod 755 "$work"  # the private PostgreSQL runs as its own user
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  [ "$kind" = postgresql ] && scripts/pg-test-instance.sh stop "$work/pg" || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ "$kind" = postgresql ]; then
  scripts/pg-test-instance.sh start "$work/pg"
  db=$(cat "$work/pg/conninfo")
else
  db="sqlite:$work/ranking.db"
fi
export TOCKLARK_APP_KEY=load-app-key TOCKLARK_CLIENT_KEY=load-client-key
echo "seeding $records records into $kind"
"$server" --db "$db" seed "$records"
port=$(( 30000 + RANDOM % 20000 ))
"$server" --db "$db" --listen "127.0.0.1:$port" --threads 16 --guess-limit 100000 >"$work/server.log" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q listening "$work/server.log" 2>/dev/null && break; sleep 0.1; done

path=/1/classes/RankingDataClassVer1
# The query strings as the client sends them: percent-encoded, sorted by key.
enc() { python3 -c 'import sys,urllib.parse;print(urllib.parse.quote(sys.argv[1],safe="-._~"))' "$1"; }
where=$(enc '{"ng_flg":false,"penalty_level":{"$lte":0},"ranking_version":3}')
order=$(enc '-score,-updateDate')
mywhere=$(enc '{"ng_flg":false,"penalty_level":{"$lte":0},"ranking_version":3,"score":{"$gte":1150004005}}')
declare -A queries=(
  [top10]="limit=10&order=$order&where=$where"
  [myrank]="count=1&limit=0&where=$mywhere"
  [around]="limit=30&order=$order&skip=$(( records / 2 ))&where=$where"
)
for name in top10 myrank around; do
  q=${queries[$name]}
  stamp=$(date -u +%Y-%m-%dT%H:%M:%SZ)
  sig=$(printf 'GET\n%s\n%s\n%s' "$path" "$q" "$stamp" | openssl dgst -sha256 -hmac "$TOCKLARK_CLIENT_KEY" -binary | base64)
  echo "== $kind $name"
  wrk -t 4 -c 16 -d "${seconds}s" --timeout 5s \
    -H "X-Tocklark-Application-Key: $TOCKLARK_APP_KEY" -H "X-Tocklark-Timestamp: $stamp" \
    -H "X-Tocklark-Signature: $sig" -H "X-Tocklark-Installation: 0:1000000001" \
    "http://127.0.0.1:$port$path?$q" | grep -E "Requests/sec|Latency|Non-2xx|requests in"
done
