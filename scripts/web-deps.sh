#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the C libraries the web build links (SDL2, SDL2_ttf, SDL2_mixer,
# FreeType, libpng, zlib, libogg/libvorbis, SQLite) with Emscripten, from Debian's
# own source packages, into a cache folder outside the source tree:
#
#   ${TOCKLARK_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tocklark-web}/<key>/prefix
#
# <key> is a hash of the source versions, the compiler and the build flags, so
# a new Debian release or a changed recipe builds a fresh prefix beside the old
# one. A complete prefix (it has .complete) is reused as it is. The prefix is
# printed as the last line of stdout; everything else goes to stderr.
#
#   prefix/include/{SDL2/,freetype2/,png.h,zlib.h,sqlite3.h,...}
#   prefix/lib/lib{SDL2,SDL2main,SDL2_ttf,SDL2_mixer,freetype,png16,png,z,
#                  ogg,vorbis,vorbisfile,vorbisenc,sqlite3}.a
#   prefix/lib/pkgconfig/{sdl2,SDL2_ttf,SDL2_mixer,freetype2,libpng,libpng16,
#                         zlib,ogg,vorbis,vorbisfile,vorbisenc,sqlite3}.pc
#   prefix/lib/cmake/SDL2*/ (CMake package files)
#
# Options: --force rebuilds even a complete prefix; --no-check skips the smoke
# test that links every library into a small program and runs it under node.
set -euo pipefail

force=0
check=1
for arg in "$@"; do
  case "$arg" in
    --force) force=1 ;;
    --no-check) check=0 ;;
    -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
    *) echo "web-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

here="$(cd "$(dirname "$0")" && pwd)"
log() { echo "web-deps: $*" >&2; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The packages this script itself runs, and oggenc, which the web build's
# sounds are encoded with. Emscripten's optimiser needs Debian's node-acorn
# (pulled in by the emscripten package) through NODE_PATH.
need=()
for pair in emcc:emscripten cmake:cmake make:make dpkg-source:dpkg-dev tclsh:tcl \
            pkg-config:pkg-config node:nodejs xz:xz-utils bzip2:bzip2 oggenc:vorbis-tools; do
  command -v "${pair%%:*}" >/dev/null 2>&1 || need+=("${pair#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  log "installing ${need[*]}"
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >&2
fi
export NODE_PATH=/usr/share/nodejs
# Programs that configure checks run under node: Emscripten 3.1.6 would load
# their .wasm through node's fetch, which takes no file paths.
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"

# Debian's source archive: a deb-src entry of our own, for the same suites and
# mirror as the machine's binary entries, when none is there yet.
has_deb_src() {
  grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
if ! has_deb_src; then
  mirror="http://deb.debian.org/debian"
  suites="bookworm bookworm-updates"
  main_src="$(grep -lsE '^URIs:.*/debian/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 || true)"
  if [ -n "$main_src" ]; then
    mirror="$(awk '/^URIs:/{print $2; exit}' "$main_src")"
    suites="$(awk '/^Suites:/{$1=""; sub(/^ /,""); print; exit}' "$main_src")"
  elif [ -f /etc/apt/sources.list ]; then
    line="$(grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep -v security | head -1 || true)"
    [ -n "$line" ] && mirror="$(echo "$line" | awk '{print $2}')"
  fi
  log "adding deb-src for $suites from $mirror"
  as_root tee /etc/apt/sources.list.d/tocklark-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: $mirror
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  as_root apt-get update -qq >&2
fi

# Source package names, in build order.
packages=(zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-ttf libsdl2-mixer sqlite3)

# The version apt-get source fetches: the candidate among the source entries.
src_version() {
  apt-get source --print-uris -qq "$1" 2>/dev/null \
    | grep -oE "'[^']+\.dsc'" | head -1 | sed -E "s/.*_([^_]+)\.dsc'/\1/; s/%2b/+/gi; s/%3a/:/gi"
}
versions=""
for p in "${packages[@]}"; do
  v="$(src_version "$p")"
  if [ -z "$v" ]; then
    apt-get update -qq >&2 || true
    v="$(src_version "$p")"
  fi
  [ -n "$v" ] || { log "no source package $p in the apt lists"; exit 1; }
  versions+="$p=$v "
done

CFLAGS_WEB="-O2"
# Bump when a recipe below changes so the cache key changes with it.
RECIPE=6
emver="$(emcc --version 2>/dev/null | head -1)"
key="$(printf '%s|%s|%s|%s' "$versions" "$CFLAGS_WEB" "$emver" "$RECIPE" | sha256sum | cut -c1-16)"
cache="${TOCKLARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tocklark-web}"
root="$cache/$key"
prefix="$root/prefix"

if [ "$force" -eq 0 ] && [ -f "$prefix/.complete" ]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi

log "building into $prefix ($versions)"
rm -rf "$root"
mkdir -p "$root/src" "$root/build" "$prefix/lib/pkgconfig" "$prefix/include"
jobs="${TOCKLARK_WEB_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}"

# Fetch and unpack (with Debian's patches) each source package.
srcdir() { find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }
(
  cd "$root/src"
  for p in "${packages[@]}"; do
    apt-get source -qq --download-only "$p" >&2 2>/dev/null || apt-get source -qq --download-only "$p" >&2
    dsc="$(ls "$p"_*.dsc | head -1)"
    dpkg-source -q --no-check -x "$dsc" >/dev/null
  done
)

export CFLAGS="$CFLAGS_WEB" CXXFLAGS="$CFLAGS_WEB"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
cmake_lib() { # name source-dir cmake-args...
  local name="$1" src="$2"; shift 2
  log "building $name"
  emcmake cmake -S "$src" -B "$root/build/$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@" >"$root/build/$name.log" 2>&1 \
    || { tail -40 "$root/build/$name.log" >&2; exit 1; }
  cmake --build "$root/build/$name" -j"$jobs" >>"$root/build/$name.log" 2>&1 \
    && cmake --install "$root/build/$name" >>"$root/build/$name.log" 2>&1 \
    || { tail -40 "$root/build/$name.log" >&2; exit 1; }
}

# zlib: its own configure script, static only.
log "building zlib"
(
  cd "$(srcdir zlib)"
  emconfigure ./configure --static --prefix="$prefix" >"$root/build/zlib.log" 2>&1
  emmake make -j"$jobs" libz.a >>"$root/build/zlib.log" 2>&1
  emmake make install >>"$root/build/zlib.log" 2>&1
) || { tail -40 "$root/build/zlib.log" >&2; exit 1; }

cmake_lib libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# FreeType for TrueType outlines: no HarfBuzz (the game shapes no complex
# scripts), no bzip2/brotli fonts, no colour bitmaps. Its gzip support uses our
# zlib (without it FreeType compiles its own copy, which clashes at link time).
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# Ogg and Vorbis (with vorbisfile), for code that decodes or encodes Vorbis
# itself; SDL2_mixer plays Ogg with its own decoder.
# Their CMake files cannot size types under Emscripten: their configure can.
autotools_lib() { # name source-dir configure-args...
  local name="$1" src="$2"; shift 2
  log "building $name"
  (
    cd "$src" &&
      emconfigure ./configure --prefix="$prefix" \
        --disable-shared --enable-static "$@" &&
      emmake make -j"$jobs" &&
      emmake make install
  ) >"$root/build/$name.log" 2>&1 || { tail -40 "$root/build/$name.log" >&2; exit 1; }
}
autotools_lib libogg "$(srcdir libogg)"
autotools_lib libvorbis "$(srcdir libvorbis)" --disable-oggtest --disable-docs --disable-examples

cmake_lib SDL2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

cmake_lib SDL2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# WAV and Ogg Vorbis (the built-in stb_vorbis decoder); every other format off.
cmake_lib SDL2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

# SDL2_ttf and SDL2_mixer install pkg-config files only for their
# shared builds: write the static ones. Their Libs name the archive itself,
# since emcc reads -lSDL2_mixer as a request for its own (unfetchable) port.
upstream() { echo "$versions" | tr ' ' '\n' | sed -n "s/^$1=\([0-9.]*\).*/\1/p"; }
write_pc() { # name version requires.private
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (Emscripten, static)
Version: $2
Requires: sdl2 >= 2.0.9
Requires.private: $3
Libs: \${libdir}/lib$1.a
Cflags: -I\${includedir}/SDL2
EOF
}
write_pc SDL2_ttf "$(upstream libsdl2-ttf)" "freetype2"
write_pc SDL2_mixer "$(upstream libsdl2-mixer)" ""

# SQLite: the amalgamation is generated by the source tree's own host tools
# (tclsh), then compiled with Emscripten. The browser runs it on one thread.
log "building sqlite3"
(
  src="$(srcdir sqlite3)"
  mkdir -p "$root/build/sqlite3-host" && cd "$root/build/sqlite3-host"
  env -u CFLAGS -u CXXFLAGS -u PKG_CONFIG_LIBDIR "$src/configure" --disable-tcl --disable-readline >/dev/null
  env -u CFLAGS -u CXXFLAGS make sqlite3.c >/dev/null
  emcc $CFLAGS_WEB -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0 -c sqlite3.c -o sqlite3.o
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
  ver="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' sqlite3.h)"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (Emscripten, single-threaded)
Version: $ver
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
) >"$root/build/sqlite3.log" 2>&1 || { tail -40 "$root/build/sqlite3.log" >&2; exit 1; }

if [ "$check" -eq 1 ]; then
  log "checking the libraries with a small program under node"
  TOCKLARK_WEB_PREFIX="$prefix" "$here/web-deps/check.sh" >&2
fi

printf '%s\n' "$versions" >"$prefix/VERSIONS"
touch "$prefix/.complete"
# The sources and build trees are not needed once the prefix is complete.
rm -rf "$root/src" "$root/build"
log "done"
echo "$prefix"
