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
  tocklark.js, never served);
- a .gz twin (gzip -9) of each file that compresses, which servers send
  to browsers that take gzip (scripts/web-serve.py, tocklark-server --web);
- the loading screen's icon is put into the page itself (a data: address of
  the 192 px icon, about a kilobyte), so the page's first paint has it without
  waiting for a request behind the game's downloads.
"""
import argparse
import base64
import gzip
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


def inline_loading_icon(out):
    page = os.path.join(out, "index.html")
    with open(page, encoding="utf-8") as f:
        text = f.read()
    marker = '<img id="loading-icon" src="icons/icon-192.png"'
    if marker not in text:
        return
    with open(os.path.join(out, "icons", "icon-192.png"), "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    text = text.replace(marker, f'<img id="loading-icon" src="data:image/png;base64,{data}"')
    with open(page, "w", encoding="utf-8") as f:
        f.write(text)


COMPRESSIBLE = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".css", ".ttf", ".txt")


def write_twins(out, files):
    # A twin whose file went, or no longer compresses, would be served stale.
    for base, dirs, names in os.walk(out):
        for name in names:
            if name.endswith(".gz"):
                os.remove(os.path.join(base, name))
    for rel in files + ["sw.js"]:
        if not rel.endswith(COMPRESSIBLE):
            continue
        source = os.path.join(out, rel)
        with open(source, "rb") as f:
            body = f.read()
        packed = gzip.compress(body, compresslevel=9, mtime=0)
        if len(packed) >= len(body) * 0.95:
            continue
        with open(source + ".gz.tmp", "wb") as f:
            f.write(packed)
        os.replace(source + ".gz.tmp", source + ".gz")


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
    inline_loading_icon(out)
    files = served_files(out)
    version = version_of(out, files)
    write_worker(out, files, version)
    write_twins(out, files)
    print(f"web-shell: {len(files)} files, version {version}")


if __name__ == "__main__":
    sys.exit(main())
