#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the web build's first font: the packed font cut down to the
characters the game itself shows (every character of its sources and text
assets) and the common blocks (ASCII, Latin-1, punctuation, kana, full-width
forms), so that the title needs a tenth of the font's bytes. The whole font
comes after the start (in the late package) for whatever else a player may
type or see (names); it has the same metrics, so nothing moves when it comes.
The cut-down font goes by a name of its own (see rename below).

  scripts/web-first-font.py FONT OUT.ttf SOURCE_ROOT [TEXT_DIR...]

Run by Debian's python3 with python3-fonttools.
"""
import os
import sys

from fontTools import subset

# Folders of the source tree whose texts the game never shows.
SKIP_DIRS = {".git", "node_modules", "tests", "docs", "fuzz", "bench", "packaging", "scripts", "server", "tools"}
TEXT_SUFFIXES = (".cpp", ".h", ".txt", ".sheet", ".score", ".sfx", ".json", ".tsv", ".csv")
BLOCKS = "U+0020-007E,U+00A0-00FF,U+2000-206F,U+2190-21FF,U+2460-24FF,U+25A0-26FF,U+3000-30FF,U+FF00-FFEF"


def characters(folders, walk_skip):
    chars = set()
    for top in folders:
        for base, dirs, names in os.walk(top):
            if walk_skip:
                dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith(("build", "."))]
            for name in names:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                try:
                    with open(os.path.join(base, name), encoding="utf-8") as f:
                        chars |= set(f.read())
                except (UnicodeDecodeError, OSError):
                    continue
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF)


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__.strip().splitlines()[-3])
    font, out, root = sys.argv[1:4]
    chars = characters([root], True) + characters(sys.argv[4:], False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    unicodes = set(ord(c) for c in chars)
    for part in BLOCKS.split(","):
        lo, hi = part[2:].split("-")
        unicodes |= set(range(int(lo, 16), int(hi, 16) + 1))
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(loaded)
    # A cut-down font is a font of its own: it does not go by the original's
    # names (the licence of the font we pack asks for that of derived fonts).
    for record in loaded["name"].names:
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = "Tocklark First Glyphs"
        elif record.nameID in (3, 6, 20):
            record.string = "TocklarkFirstGlyphs"
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    subset.save_font(loaded, out + ".tmp", options)
    os.replace(out + ".tmp", out)
    print(f"web-first-font: {len(chars)} characters of the game, {os.path.getsize(out)} bytes "
          f"(the whole font {os.path.getsize(font)})")


if __name__ == "__main__":
    main()
