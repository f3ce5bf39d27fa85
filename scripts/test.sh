#!/usr/bin/env bash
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

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DTOCKLARK_SANITIZE=ON \
  -DTOCKLARK_TESTS=OFF -DTOCKLARK_BENCH=OFF
cmake --build build-asan -j"$(nproc)" --target tocklark
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for seed in 1 2; do
  data=$(mktemp -d)
  if ! build-asan/tocklark --headless --monkey 1800 --seed "$seed" --data-dir "$data"; then
    echo "monkey: seed $seed failed; its input and start data are in $data/monkey" >&2
    exit 1
  fi
  rm -rf "$data"
done
echo "monkey: 2 passed, 0 failed"

# The Debian packages, from a clean Release build of their own, checked by
# lintian and appstreamcli.
scripts/package.sh
