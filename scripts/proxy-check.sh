#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two tocklark-server processes on one PostgreSQL behind HAProxy, on loopback:
# records uploaded through either server are seen by a client through the
# proxy. With a record count (and seconds), also measures the top 10 at 50
# connections through the proxy with one server and with two at that many
# records:
#   scripts/proxy-check.sh [RECORDS [SECONDS]]
# HAProxy and PostgreSQL come from Debian (installed here when missing); the
# proxy's configuration is packaging/tocklark-haproxy.cfg with the ports of
# this run. Only 127.0.0.1 is contacted; everything is bounded in time.
set -euo pipefail
cd "$(dirname "$0")/.."
records="${1:-0}"; seconds="${2:-10}"
server=${TOCKLARK_SERVER_BINARY:-build/tocklark-server}  # a test names its build's
load=build/bench/rank_load
[ -x "$server" ] || { echo "build first: $server is missing" >&2; exit 1; }
# The load client only for the figures (a build without benchmarks checks too).
if [ "$records" -gt 0 ] && [ ! -x "$load" ]; then echo "build first: $load is missing" >&2; exit 1; fi
if ! command -v haproxy >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends haproxy
fi
ulimit -n 65536 2>/dev/null || true
work=$(mktemp -d /tmp/tk-proxy.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  scripts/pg-test-instance.sh stop "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# On a failure, the proxy's and the servers' logs.
trap 'cat "$work"/*.log >&2 2>/dev/null || true' ERR
export TOCKLARK_APP_KEY=proxy-app-key TOCKLARK_CLIENT_KEY=proxy-client-key
scripts/pg-test-instance.sh start "$work/pg"
db=$(cat "$work/pg/conninfo")
if [ "$records" -gt 0 ]; then "$server" --db "$db" seed "$records" >/dev/null; fi

# Ports free at this moment (a fixed or random one may be taken by a test running beside).
read -r front one two < <(python3 -c '
import socket
held = [socket.socket() for _ in range(3)]
for s in held: s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in held))')
start_server() {  # PORT NAME
  "$server" --db "$db" --listen "127.0.0.1:$1" --threads 8 --max-connections-per-address 20000 \
    --guess-limit 100000 --log-level warn >"$work/$2.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q listening "$work/$2.log" 2>/dev/null && return 0; sleep 0.1; done
  echo "server $2 did not start" >&2; cat "$work/$2.log" >&2; exit 1
}
start_server "$one" one
pid_one=${pids[-1]}
start_server "$two" two
pid_two=${pids[-1]}
sed -e "s/127.0.0.1:8080/127.0.0.1:$front/" -e "s/127.0.0.1:8081/127.0.0.1:$one/" -e "s/127.0.0.1:8082/127.0.0.1:$two/" \
  -e "s/^    log stdout.*/    log stderr format raw local0 warning/" packaging/tocklark-haproxy.cfg >"$work/haproxy.cfg"
haproxy -c -f "$work/haproxy.cfg" >/dev/null
haproxy -db -f "$work/haproxy.cfg" >"$work/haproxy.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$front/healthz" && break; sleep 0.1; done
sleep 2.5  # the first health checks

# One upload straight to each server, then lists through the proxy.
python3 - "$one" "$two" "$front" <<'PY'
import base64, hashlib, hmac, json, os, sys, time, urllib.request
one, two, front = sys.argv[1:4]
app, key = os.environ["TOCKLARK_APP_KEY"], os.environ["TOCKLARK_CLIENT_KEY"]
path = "/1/classes/RankingDataClassVer1"

def send(port, method, query, body, uuid1, uuid2):
    stamp = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    inst = f"{uuid1}:{uuid2}"
    digest = hashlib.sha256(body.encode()).hexdigest()
    text = "\n".join([method, path, query, stamp, inst, digest])
    sig = base64.b64encode(hmac.new(key.encode(), text.encode(), hashlib.sha256).digest()).decode()
    req = urllib.request.Request(f"http://127.0.0.1:{port}{path}" + (f"?{query}" if query else ""),
                                 data=body.encode() if body else None, method=method,
                                 headers={"X-Tocklark-Application-Key": app, "X-Tocklark-Timestamp": stamp,
                                          "X-Tocklark-Signature": sig, "X-Tocklark-Installation": inst,
                                          "X-Tocklark-Body-SHA256": digest, "Content-Type": "application/json"})
    with urllib.request.urlopen(req, timeout=5) as r:
        return r.status, json.loads(r.read())

def packed(a, b, c): return 1000000000 + a * 1000000 + b * 1000 + c
def check_digit(i1, i2):
    ids = [i1 // 1000000, i1 // 1000, i1, i2 // 1000000, i2 // 1000, i2]
    return sum((v % 1000) * w for v, w in zip(ids, [3, 7, 9, 1, 3, 7])) % 10
def create(name, stars, uuid1, uuid2):
    i1, i2 = packed(5, 3, 2), packed(4, 1, 7)
    return {"ranking_version": 3, "eng_flg": True, "upd_date": "2026/12/26", "version_code": 13,
            "total_play_time": 4000, "name": name, "score": 1000000000 + stars * 1000000 + check_digit(i1, i2),
            "equip_info_1": i1, "equip_info_2": i2, "equip_colosseum_1": i1, "equip_colosseum_2": i2,
            "colosseum_time_combo": 1000100005, "coin_num_upper": 0, "coin_num_lower": 1234, "material_num": 50,
            "quest_num": 12, "kill_num": 300, "check_data_1": 1012003040, "check_data_2": 123456789,
            "uuid1": uuid1, "uuid2": uuid2, "ng_flg": False, "penalty_level": 0}

for port, name, u1, u2 in ((one, "ViaOne", 1900000001, 1900000001), (two, "ViaTwo", 1900000002, 1900000002)):
    status, _ = send(port, "POST", "", json.dumps(create(name, 250, u1, u2)), 0, u2)
    assert status == 201, (name, status)
from urllib.parse import quote
def enc(s): return quote(s, safe="-._~")
for name in ("ViaOne", "ViaTwo"):
    where = json.dumps({"name": name, "ng_flg": False, "ranking_version": 3}, separators=(",", ":"))
    query = f"count=1&limit=10&where={enc(where)}"
    for attempt in range(4):  # round robin: both servers answer in turn
        status, found = send(front, "GET", query, "", 1900000009, 1900000009)
        assert status == 200 and found["count"] == 1 and found["results"][0]["name"] == name, (name, found)
print("through the proxy: both records seen on every answer (8 of 8)")
PY

if [ "$records" -gt 0 ]; then
  keys=(--app-key "$TOCKLARK_APP_KEY" --client-key "$TOCKLARK_CLIENT_KEY")
  echo "two servers behind the proxy, $records records:"
  "$load" http --port "$front" --connections 50 --seconds "$seconds" --query top10 --records "$records" "${keys[@]}"
  kill "$pid_two"; wait "$pid_two" 2>/dev/null || true
  sleep 5  # the proxy takes the stopped one out
  echo "one server behind the proxy, $records records:"
  "$load" http --port "$front" --connections 50 --seconds "$seconds" --query top10 --records "$records" "${keys[@]}"
fi
