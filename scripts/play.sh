#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game (Release) and starts it.
# Extra arguments go to the game, e.g. scripts/play.sh --lang ja
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
exec build/tocklark "$@"
