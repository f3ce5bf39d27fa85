#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the ranking server's set-up and backup recipes of the README, as they
# are written there, against throw-away databases on this machine:
#   - SQLite: the folder made, the server started on it, a record uploaded,
#     `sqlite3 .backup` taken while the server runs, the copy served again;
#   - PostgreSQL: a private instance set up as Debian sets up its clusters
#     (peer login on the socket, passwords over TCP on 127.0.0.1), the role
#     and the database made with createuser and createdb as the postgres
#     user, the server on postgresql://tocklark@localhost/tocklark with the
#     password from ~/.pgpass, pg_dump taken, restored into a new database
#     with pg_restore, and served again.
#   scripts/server-recipes-check.sh
# Run as root (it becomes the postgres user for the database's commands).
# Only 127.0.0.1 and unix sockets in a temporary folder are used; every wait
# is bounded.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
server=$root/build/tocklark-server
[ -x "$server" ] || { echo "build first: $server is missing" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: the PostgreSQL part becomes the postgres user" >&2; exit 1; }
command -v sqlite3 >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends sqlite3
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r | head -1)
[ -x "$bindir/initdb" ] || { echo "PostgreSQL is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d /tmp/tk-recipes.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -d "$work/pg" ] && runuser -u postgres -- "$bindir/pg_ctl" -D "$work/pg" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'cat "$work"/*.log "$work"/sock/*.log >&2 2>/dev/null || true' ERR
export TOCKLARK_APP_KEY=recipe-app-key TOCKLARK_CLIENT_KEY=recipe-client-key
fail() { echo "FAIL: $*" >&2; exit 1; }

port=""
serve() {  # DB NAME: starts a server on a free port (into $port), waits for it to answer /readyz
  "$server" --db "$1" --listen 127.0.0.1:0 --log-level warn >"$work/$2.log" 2>&1 &
  pids+=($!)
  port=""
  for _ in $(seq 100); do
    [ -z "$port" ] && port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/$2.log" | head -1)
    if [ -n "$port" ] && [ "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/readyz")" = 200 ]; then
      return 0
    fi
    kill -0 "${pids[-1]}" 2>/dev/null || fail "server $2 exited: $(cat "$work/$2.log")"
    sleep 0.1
  done
  fail "server $2 did not become ready"
}
stop_last() { kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'; }

# Uploads one record (upload PORT NAME) or counts the records of that name
# (count PORT NAME), signed as the game signs.
client() {
  python3 - "$@" <<'PY'
import base64, hashlib, hmac, json, os, sys, time, urllib.request
from urllib.parse import quote
mode, port, name = sys.argv[1:4]
app, key = os.environ["TOCKLARK_APP_KEY"], os.environ["TOCKLARK_CLIENT_KEY"]
path = "/1/classes/RankingDataClassVer1"
def send(method, query, body, inst):
    stamp = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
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
if mode == "upload":
    i1, i2 = packed(5, 3, 2), packed(4, 1, 7)
    rec = {"ranking_version": 3, "eng_flg": True, "upd_date": "2026/12/26", "version_code": 13,
           "total_play_time": 4000, "name": name, "score": 1000000000 + 120 * 1000000 + check_digit(i1, i2),
           "equip_info_1": i1, "equip_info_2": i2, "equip_colosseum_1": i1, "equip_colosseum_2": i2,
           "colosseum_time_combo": 1000100005, "coin_num_upper": 0, "coin_num_lower": 1234, "material_num": 50,
           "quest_num": 12, "kill_num": 300, "check_data_1": 1012003040, "check_data_2": 123456789,
           "uuid1": 1700000001, "uuid2": 1700000002, "ng_flg": False, "penalty_level": 0}
    status, _ = send("POST", "", json.dumps(rec), "0:1700000002")
    assert status == 201, status
else:
    where = json.dumps({"name": name, "ng_flg": False, "ranking_version": 3}, separators=(",", ":"))
    status, found = send("GET", f"count=1&limit=10&where={quote(where, safe='-._~')}", "", "1700000009:1700000009")
    assert status == 200, status
    print(found["count"])
PY
}

echo "== SQLite"
# The README's recipe, with its folder under the temporary one.
dir=$work/var/lib/tocklark
install -d -m 0750 -o "$(id -un)" "$dir"
serve "sqlite:$dir/ranking.db" sqlite
client upload "$port" Recipe
sqlite3 "$dir/ranking.db" ".backup '$work/ranking-backup.db'"  # while the server runs
stop_last
[ "$(sqlite3 "$work/ranking-backup.db" 'PRAGMA integrity_check')" = ok ] || fail "the SQLite backup is damaged"
serve "sqlite:$work/ranking-backup.db" sqlite-restored
[ "$(client count "$port" Recipe)" = 1 ] || fail "the SQLite backup lacks the record"
stop_last
echo "ok: folder, server, .backup while serving, the copy served"

echo "== PostgreSQL"
# A cluster authenticating as Debian's do: peer on the socket, scram over TCP.
install -d -o postgres "$work/pg" "$work/sock"
runuser -u postgres -- "$bindir/initdb" -D "$work/pg" -U postgres --auth-local=peer --auth-host=scram-sha-256 \
  --no-sync -E UTF8 >"$work/initdb.log" 2>&1
pgport=$(( 20000 + RANDOM % 10000 ))
runuser -u postgres -- "$bindir/pg_ctl" -D "$work/pg" -l "$work/sock/postgres.log" -w -t 30 \
  -o "-c listen_addresses=127.0.0.1 -k $work/sock -p $pgport -c fsync=off" start >/dev/null
# The README's commands find this cluster where they would find Debian's.
export PGHOST=$work/sock PGPORT=$pgport
password=recipe-$RANDOM$RANDOM
# createuser --pwprompt asks on the terminal: typed here through a pty.
python3 - "$password" <<'PY'
import os, pty, sys, time
pw = sys.argv[1]
pid, fd = pty.fork()
if pid == 0:
    os.execvp("runuser", ["runuser", "-u", "postgres", "--", "createuser", "--pwprompt", "tocklark"])
out, sent, deadline = b"", 0, time.time() + 20
while time.time() < deadline:
    try:
        chunk = os.read(fd, 1024)
    except OSError:
        break
    if not chunk:
        break
    out += chunk
    while sent < 2 and out.count(b":") > sent:
        os.write(fd, (pw + "\n").encode()); sent += 1
_, status = os.waitpid(pid, 0)
sys.exit(0 if os.waitstatus_to_exitcode(status) == 0 and sent == 2 else 1)
PY
runuser -u postgres -- createdb --owner tocklark tocklark
# The password where libpq finds it: ~/.pgpass of the user running the server.
export PGPASSFILE=$work/pgpass
echo "localhost:$pgport:*:tocklark:$password" >"$PGPASSFILE"
chmod 600 "$PGPASSFILE"
unset PGHOST  # the server reaches the database over TCP, as the README says
db="postgresql://tocklark@localhost:$pgport/tocklark"
serve "$db" postgresql
client upload "$port" Recipe
export PGHOST=$work/sock
runuser -u postgres -- pg_dump --format=custom tocklark >"$work/tocklark.dump"
stop_last
runuser -u postgres -- createdb --owner tocklark tocklark_restored
runuser -u postgres -- pg_restore --dbname tocklark_restored --no-owner --role tocklark <"$work/tocklark.dump"
unset PGHOST
serve "postgresql://tocklark@localhost:$pgport/tocklark_restored" postgresql-restored
[ "$(client count "$port" Recipe)" = 1 ] || fail "the restored PostgreSQL database lacks the record"
stop_last
echo "ok: role and database, server over TCP with a password, pg_dump, pg_restore, the copy served"
