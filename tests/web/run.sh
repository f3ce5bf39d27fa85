#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser tests against the web build (build-web/web, or
# TOCKLARK_WEB_DIR): installs puppeteer-core from the lock file when missing.
# Exits 77 (CTest's skip) when there is no web build; scripts/web.sh
# --no-serve makes one. Extra arguments go to node's test runner
# (e.g. --test-name-pattern=offline). Screenshots land in tests/web/shots/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
export TOCKLARK_WEB_DIR="${TOCKLARK_WEB_DIR:-$root/build-web/web}"
if [ ! -f "$TOCKLARK_WEB_DIR/tocklark.js" ]; then
  echo "browser tests: no web build at $TOCKLARK_WEB_DIR (scripts/web.sh --no-serve makes it); skipped"
  exit 77
fi
command -v chromium >/dev/null || { echo "browser tests: no chromium (apt-get install chromium)" >&2; exit 1; }
cd "$here"
if [ ! -d node_modules/puppeteer-core ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 "$@" play.test.js back.test.js audio.test.js late-package.test.js share.test.js share-button.test.js pwa.test.js ranking.test.js engine.test.js
