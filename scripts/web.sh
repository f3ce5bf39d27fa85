#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the game for the browser into build-web/ and serves build-web/web/
# on loopback: scripts/web.sh [--no-serve] [--port N]
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SERVE=1
PORT=${TOCKLARK_WEB_PORT:-8765}
while [ $# -gt 0 ]; do
    case $1 in
    --no-serve) SERVE=0 ;;
    --port) PORT=$2; shift ;;
    *) echo "usage: scripts/web.sh [--no-serve] [--port N]" >&2; exit 2 ;;
    esac
    shift
done
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$JOBS" -le 6 ] || JOBS=6
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# What the desktop build needs (its tools compile the resources), and
# fontTools, which cuts the page's first font from the whole one.
scripts/install-deps.sh python3-fonttools

# The libraries built with Emscripten from Debian's sources, into a cache
# outside the tree (the script installs Emscripten and what else it needs);
# its last line is their prefix.
PREFIX=$(scripts/web-deps.sh | tail -n 1)
[ -d "$PREFIX/lib/pkgconfig" ] || { echo "web.sh: no libraries at '$PREFIX'" >&2; exit 1; }

# The resources, compiled by the native tools in a build of their own.
cmake -S . -B build-web-host -DCMAKE_BUILD_TYPE=Release -DTOCKLARK_TESTS=OFF -DTOCKLARK_BENCH=OFF >/dev/null
cmake --build build-web-host --target tk_assets -j"$JOBS"

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DTOCKLARK_WEB=ON \
    -DTOCKLARK_WEB_PREFIX="$PREFIX" -DTOCKLARK_WEB_ASSETS="$ROOT/build-web-host/assets" >/dev/null
cmake --build build-web --target tocklark -j"$JOBS"

echo "web.sh: built $ROOT/build-web/web"
[ "$SERVE" = 1 ] || exit 0
echo "web.sh: serving on http://127.0.0.1:$PORT/ (Ctrl+C stops)"
exec python3 scripts/web-serve.py build-web/web "$PORT"
