#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the three Debian packages (tocklark, tocklark-data, tocklark-server,
# with their -dbgsym .ddeb files) from a clean build folder with Debian's
# hardening flags, then checks them: lintian must report no error and no
# warning, the AppStream metainfo must validate, the binaries must carry the
# hardening, the game must not pull the server, tocklark-data must stay under
# 12 MB. The packages end up in build-pkg/.
#
#   scripts/package.sh            (JOBS=N for the build's parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-pkg
jobs=${JOBS:-$(nproc)}
# The licence lines of the sources (scripts/spdx-headers.sh); 1 checks them.
SPDX_CHECK=1

scripts/install-deps.sh dpkg-dev lintian appstream binutils

rm -rf "$out"
mkdir -p "$out"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTOCKLARK_TESTS=OFF -DTOCKLARK_BENCH=OFF > "$out/configure.log"
cmake --build "$out" -j"$jobs" --target tocklark tocklark-server tk_assets tk_packaging_files
(cd "$out" && cpack -G DEB > cpack.log)

shopt -s nullglob
debs=("$out"/*.deb)
ddebs=("$out"/*.ddeb)
# CPack's -dbgsym packages list their files by build path in md5sums and
# carry no documentation folder: made again as dh_strip makes them, with the
# md5sums of the files as installed, the debug files not executable, and
# usr/share/doc/PACKAGE-dbgsym a link to the package's own.
for ddeb in "${ddebs[@]}"; do
  tree=$(mktemp -d)
  chmod 0755 "$tree"
  dpkg-deb -R "$ddeb" "$tree"
  name=$(dpkg-deb -f "$ddeb" Package)
  mkdir -p "$tree/usr/share/doc"
  ln -s "${name%-dbgsym}" "$tree/usr/share/doc/$name"
  find "$tree/usr/lib/debug" -type f -exec chmod 0644 {} +
  (cd "$tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$tree/DEBIAN/md5sums"
  dpkg-deb --root-owner-group --build "$tree" "$ddeb" > /dev/null
  rm -rf "$tree"
done
[ ${#debs[@]} -eq 3 ] || { echo "package: expected 3 packages, got: ${debs[*]}" >&2; exit 1; }
fail=0

echo "== lintian"
if ! lintian --fail-on error,warning --tag-display-limit 0 "${debs[@]}" "${ddebs[@]}"; then
  echo "package: lintian reports errors or warnings" >&2
  fail=1
fi

echo "== contents"
unpack=$out/unpacked
mkdir -p "$unpack"
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  dpkg-deb -x "$deb" "$unpack/$name"
  printf '%-16s %-8s %6d KiB installed, %6d KiB file  %s\n' "$name" "$(dpkg-deb -f "$deb" Architecture)" \
    "$(dpkg-deb -f "$deb" Installed-Size)" "$(( $(stat -c %s "$deb") / 1024 ))" "$(basename "$deb")"
done
data_size=$(stat -c %s "$out"/tocklark-data_*.deb)
if [ "$data_size" -gt $((12 * 1000 * 1000)) ]; then
  echo "package: tocklark-data is $data_size bytes, over 12 MB" >&2
  fail=1
fi
version=$(dpkg-deb -f "$out"/tocklark_*.deb Version)
depends=$(dpkg-deb -f "$out"/tocklark_*.deb Depends)
echo "tocklark depends: $depends"
if [[ "$depends" != *"tocklark-data (= $version)"* ]]; then
  echo "package: tocklark does not depend on tocklark-data (= $version)" >&2
  fail=1
fi
if [[ "$depends" == *tocklark-server* || "$depends" == *libpq* ]]; then
  echo "package: the game pulls the server or its database library" >&2
  fail=1
fi

echo "== appstream"
if ! appstreamcli validate --no-net "$unpack"/tocklark/usr/share/metainfo/*.metainfo.xml; then
  fail=1
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$unpack"/tocklark/usr/share/applications/tocklark.desktop || fail=1
fi

echo "== hardening"
for bin in "$unpack"/tocklark/usr/games/tocklark "$unpack"/tocklark-server/usr/sbin/tocklark-server; do
  headers=$(readelf -W -h -l -d "$bin")
  symbols=$(readelf -W --dyn-syms "$bin")
  missing=()
  grep -q 'Type:.*DYN' <<< "$headers" || missing+=(PIE)
  grep -q 'GNU_RELRO' <<< "$headers" || missing+=(RELRO)
  grep -Eq 'BIND_NOW|FLAGS.*NOW' <<< "$headers" || missing+=(BIND_NOW)
  grep -q '__stack_chk_fail' <<< "$symbols" || missing+=(stack-protector)
  grep -Eq '__[a-z]+_chk@' <<< "$symbols" || missing+=(FORTIFY)
  readelf -W -S "$bin" | grep -q '\.debug_info' && missing+=(stripped)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "package: $(basename "$bin") lacks: ${missing[*]}" >&2
    fail=1
  else
    echo "$(basename "$bin"): PIE, RELRO, BIND_NOW, stack protector, FORTIFY, stripped"
  fi
done

if [ "$SPDX_CHECK" = 1 ]; then
  echo "== licence lines"
  scripts/spdx-headers.sh --check || fail=1
fi

if [ "$fail" -ne 0 ]; then
  echo "package: FAILED" >&2
  exit 1
fi
echo "package: 3 packages in $out, lintian clean"
