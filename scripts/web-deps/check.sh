#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Links scripts/web-deps/check.c against the web prefix in $TOCKLARK_WEB_PREFIX
# and runs it under node, with the game's font embedded.
set -euo pipefail
prefix="${TOCKLARK_WEB_PREFIX:?set TOCKLARK_WEB_PREFIX}"
here="$(cd "$(dirname "$0")" && pwd)"
font="${TOCKLARK_FONT:-/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf}"
export NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# shellcheck disable=SC2046
emcc -O1 "$here/check.c" -o "$out/check.js" -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 \
  --embed-file "$font@/font.ttf" \
  $(pkg-config --cflags --libs --static SDL2_ttf SDL2_mixer sdl2 freetype2 libpng zlib vorbisenc vorbisfile sqlite3)
# Emscripten 3.1.6 would load the .wasm through node 18+'s fetch, which takes no file paths.
node --no-experimental-fetch "$out/check.js" /font.ttf
