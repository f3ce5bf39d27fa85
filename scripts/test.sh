#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything (Release) and runs the whole test
# suite through CTest; then builds the game alone with AddressSanitizer and
# UBSan (build-asan/, -O1) and lets the monkey play it for an hour of game
# time under two seeds: any crash or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The web build (build-web/), then its browser tests (tests/web) in Chromium.
scripts/web.sh --no-serve
ctest --test-dir build --output-on-failure -R '^web_browser$'

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DTOCKLARK_SANITIZE=ON \
  -DTOCKLARK_TESTS=OFF -DTOCKLARK_BENCH=OFF
cmake --build build-asan -j"$(nproc)" --target tocklark
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# With --bot the pilot plays the quests the monkey starts, so a run from a new
# save gets past the beginner's menu; a run that never reached the town's
# second page, an equipment board or the ranking popup fails.
for seed in 1 2; do
  data=$(mktemp -d)
  if ! build-asan/tocklark --headless --monkey 1800 --seed "$seed" --bot --data-dir "$data" | tee "$data.out"; then
    echo "monkey: seed $seed failed; its input and start data are in $data/monkey" >&2
    exit 1
  fi
  visited=$(grep '^monkey: screens visited:' "$data.out" || true)
  for screen in menu-town-page2 'equipment-board:[a-z]*' ranking; do
    if ! grep -qE " ${screen}( |\$)" <<<"$visited"; then
      echo "monkey: seed $seed never reached ${screen%%:*}; its input and start data are in $data/monkey" >&2
      exit 1
    fi
  done
  rm -rf "$data" "$data.out"
done
echo "monkey: 2 passed, 0 failed"

# The window under the sanitizers, on a virtual display: a scripted tour
# (scripts/window-tour.txt) to the window's close button must end with no
# leak of ours; the system libraries' own leaks are listed, each with its
# reason, in scripts/lsan.supp. The dummy audio driver lets the sounds load
# without a sound card; llvmpipe's worker threads are off, as with them the
# leak checker's tracer now and then crashes.
data=$(mktemp -d)
if ! LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  build-asan/tocklark --bot --dt 0.0166 --input scripts/window-tour.txt --data-dir "$data"; then
  echo "window: the sanitizer build's windowed run failed; its data folder is $data" >&2
  exit 1
fi
rm -rf "$data"
echo "window: no leak"

# The Debian packages, from a clean Release build of their own, checked by
# lintian and appstreamcli.
scripts/package.sh
