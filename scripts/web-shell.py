#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Finishes the page's folder of the web build (build-web/web/), once the game
(tocklark.js, .wasm, .data) and the files of web/ are in it:

  scripts/web-shell.py OUT_DIR --sheetc PATH/tk_sheetc

- the home-screen icons, 192 and 512 px, from the game's own icon sheet
  (assets/Sprites/Icon/AppIcon.sheet, 32 px, scaled up by whole pixels);
- sw.js with the list of every file of the folder and a version stamp (a hash
  of their names and contents), so a new build is a new service worker that
  replaces the offline cache;
- the Emscripten library sources of web/ are taken out (they are linked into
  tocklark.js, never served).
"""
import argparse
import hashlib
import json
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_SHEET = os.path.join(ROOT, "assets", "Sprites", "Icon", "AppIcon.sheet")
ICON_SIZES = (192, 512)
NOT_SERVED_PREFIX = "library_"  # web/library_*.js: --js-library sources


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise SystemExit(f"web-shell: {path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def sheet_size(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) == 3 and words[0] == "size":
                return int(words[1]), int(words[2])
    raise SystemExit(f"web-shell: {path} has no size line")


def make_icons(out, sheetc):
    width, height = sheet_size(ICON_SHEET)
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        if size % width or width != height:
            raise SystemExit(f"web-shell: a {width}x{height} icon does not scale to {size} px")
        target = os.path.join(out, "icons", f"icon-{size}.png")
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sheetc, "--scale", str(size // width), ICON_SHEET, target,
                            os.path.join(tmp, "slices.txt")], check=True)
        if png_size(target) != (size, size):
            raise SystemExit(f"web-shell: {target} is {png_size(target)}, not {size} px")


def served_files(out):
    files = []
    for base, dirs, names in os.walk(out):
        dirs.sort()
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(base, name), out).replace(os.sep, "/")
            if rel == "sw.js" or name.endswith((".gz", ".br")):
                continue
            files.append(rel)
    return files


def version_of(out, files):
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(out, rel), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def write_worker(out, files, version):
    with open(os.path.join(ROOT, "web", "sw.js"), encoding="utf-8") as f:
        text = f.read()
    listing = ["./"] + files
    for marker in ("'@TOCKLARK_VERSION@'", "['@TOCKLARK_FILES@']"):
        if marker not in text:
            raise SystemExit(f"web-shell: web/sw.js lacks {marker}")
    text = text.replace("'@TOCKLARK_VERSION@'", json.dumps(version))
    text = text.replace("['@TOCKLARK_FILES@']", json.dumps(listing, indent=2))
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="the page's folder (build-web/web)")
    parser.add_argument("--sheetc", required=True, help="the native tk_sheetc")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    if not os.path.isfile(os.path.join(out, "index.html")):
        raise SystemExit(f"web-shell: {out} has no index.html")
    for name in os.listdir(out):
        if name.startswith(NOT_SERVED_PREFIX) and name.endswith(".js"):
            os.remove(os.path.join(out, name))
    make_icons(out, args.sheetc)
    files = served_files(out)
    version = version_of(out, files)
    write_worker(out, files, version)
    print(f"web-shell: {len(files)} files, version {version}")


if __name__ == "__main__":
    sys.exit(main())
