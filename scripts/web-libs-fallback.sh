#!/bin/sh
# Builds the libraries of the web build (SDL2, SDL2_ttf with freetype,
# SDL2_image with libpng and zlib, SDL2_mixer with Ogg Vorbis, SQLite) with
# Emscripten from Debian's source packages, static, into a cache folder
# outside the tree keyed by their versions. Prints the install prefix as its
# last line. scripts/web.sh uses scripts/web-deps.sh when that exists and
# this one otherwise.
set -eu

CACHE=${TOCKLARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tocklark-web}
JOBS=${JOBS:-6}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

log() { echo "web-libs: $*" >&2; }

# Debian's source entries, once.
if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
        $SUDO tee /etc/apt/sources.list.d/tocklark-src.sources >/dev/null
    $SUDO apt-get update -qq
fi

PKGS="libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype libpng1.6 zlib sqlite3 libogg libvorbis"
KEY=""
for p in $PKGS; do
    v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)
    [ -n "$v" ] || { log "no source package $p"; exit 1; }
    KEY="$KEY$p=$v;"
done
EMV=$(emcc --version | head -n 1)
HASH=$(printf '%s%s' "$KEY" "$EMV" | sha256sum | cut -c1-16)
PREFIX=$CACHE/$HASH
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

# A run that stopped half way carries on from the last library built.
SRC=$CACHE/src-$HASH
mkdir -p "$SRC/dl" "$PREFIX"
if [ ! -f "$SRC/.unpacked" ]; then
    (cd "$SRC/dl" && apt-get source -qq --download-only $PKGS >&2)
    (cd "$SRC" && for f in dl/*.orig.tar.*; do
        case $f in *ft2demos*|*ft2docs*|*orig-www*|*.asc) continue ;; esac
        tar xf "$f"
    done)
    touch "$SRC/.unpacked"
fi
cd "$SRC"

export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
CM="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$PREFIX -DCMAKE_PREFIX_PATH=$PREFIX -DCMAKE_FIND_ROOT_PATH=$PREFIX -DZLIB_LIBRARY=$PREFIX/lib/libz.a -DZLIB_INCLUDE_DIR=$PREFIX/include -DBUILD_SHARED_LIBS=OFF"

cmake_lib() { # dir build-options...
    d=$1; shift
    [ -f "$SRC/.done-$d" ] && return 0
    log "building $d"
    emcmake cmake -S "$SRC/$d" -B "$SRC/build-$d" $CM "$@" >"$SRC/$d.log" 2>&1 || { tail -n 30 "$SRC/$d.log" >&2; exit 1; }
    cmake --build "$SRC/build-$d" -j"$JOBS" >>"$SRC/$d.log" 2>&1 || { tail -n 30 "$SRC/$d.log" >&2; exit 1; }
    cmake --install "$SRC/build-$d" >>"$SRC/$d.log" 2>&1 || { tail -n 30 "$SRC/$d.log" >&2; exit 1; }
    touch "$SRC/.done-$d"
}

# Libraries whose CMake files probe the target by running programs build
# with their configure scripts instead (as a cross build: the programs that
# configure compiles cannot run here).
conf_lib() { # dir configure-options...
    d=$1; shift
    [ -f "$SRC/.done-$d" ] && return 0
    log "building $d"
    (cd "$SRC/$d" && emconfigure ./configure --build=x86_64-pc-linux-gnu --host=i686-pc-elf --prefix="$PREFIX" --disable-shared --enable-static "$@" &&
        emmake make -j"$JOBS" && emmake make install) >"$SRC/$d.log" 2>&1 || { tail -n 30 "$SRC/$d.log" >&2; exit 1; }
    touch "$SRC/.done-$d"
}

if [ ! -f "$SRC/.done-zlib" ]; then
    log "building zlib"
    (cd "$SRC/zlib-1.2.13.dfsg" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j"$JOBS" libz.a &&
        emmake make install) >"$SRC/zlib.log" 2>&1 || { tail -n 30 "$SRC/zlib.log" >&2; exit 1; }
    touch "$SRC/.done-zlib"
fi
cmake_lib libpng-1.6.39 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$PREFIX"
conf_lib libogg-1.3.5
conf_lib libvorbis-1.3.7 --disable-docs --disable-examples --disable-oggtest --with-ogg="$PREFIX"
cmake_lib freetype-2.12.1 -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
cmake_lib SDL2-2.26.5 -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
cmake_lib SDL2_ttf-2.20.1 -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib SDL2_image-2.6.3 -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
cmake_lib SDL2_mixer-2.6.2 -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

# SQLite: the amalgamation made by its own tools (on the host), compiled
# with emcc into a static library with a pkg-config file.
[ -f "$SRC/.done-sqlite3" ] || { log "building sqlite3"; (
    cd "$SRC/sqlite3-3.40.1"
    mkdir -p bld && cd bld
    ../configure --disable-tcl >"$SRC/sqlite3.log" 2>&1
    make sqlite3.c >>"$SRC/sqlite3.log" 2>&1
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 >>"$SRC/sqlite3.log" 2>&1
    emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h sqlite3ext.h "$PREFIX/include/"
) || { tail -n 30 "$SRC/sqlite3.log" >&2; exit 1; }; touch "$SRC/.done-sqlite3"; }
cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine
Version: 3.40.1
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF

# SDL's companion libraries install CMake files only; the game's build
# reads pkg-config files.
satellite_pc() { # name version requires library
    [ -f "$PREFIX/lib/pkgconfig/$1.pc" ] && return 0
    cat >"$PREFIX/lib/pkgconfig/$1.pc" <<EOF2
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the web build
Version: $2
Requires: sdl2
Requires.private: $3
Libs: -L\${libdir} -l$4
Cflags: -I\${includedir}/SDL2
EOF2
}
satellite_pc SDL2_ttf 2.20.1 freetype2 SDL2_ttf
satellite_pc SDL2_image 2.6.3 libpng SDL2_image
satellite_pc SDL2_mixer 2.6.2 vorbisfile SDL2_mixer

touch "$PREFIX/.complete"
rm -rf "$SRC"
echo "$PREFIX"
