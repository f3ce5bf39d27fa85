#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts a licence line first in every source file of ours that lacks one
# (after a shebang, or after an XML declaration): the code under MIT, our
# art, sound and text sources under CC BY 4.0 (see LICENSE, LICENSE-assets).
# Running it again changes nothing.
#
#   scripts/spdx-headers.sh           add the missing lines
#   scripts/spdx-headers.sh --check   name the files that lack one; exit 1 if any
#
# Only files tracked by git are looked at. Test inputs (tests/data, fuzz
# corpora), the book's text resources (assets/Texts: every line is shown) and
# pictures are left alone: their licence is stated in LICENSE-assets and the
# packages' copyright file.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: scripts/spdx-headers.sh [--check]" >&2; exit 2 ;;
esac

MIT="SPDX-License-Identifier: MIT"
CCBY="SPDX-License-Identifier: CC-BY-4.0"

# The licence line a file takes, in its language's comment form; empty for
# files that take none.
line_for() {
  local f=$1
  case "$f" in
    tests/data/* | fuzz/corpus/* | assets/Texts/*) return ;;
    assets/*.sheet | assets/*.sfx | assets/*.score | packaging/icons/*.sheet) echo "# $CCBY" ;;
    packaging/*.desktop) echo "# $CCBY" ;;
    packaging/*.metainfo.xml) echo "<!-- $CCBY -->" ;;
    *.cpp | *.h | *.hpp | *.cs | *.js) echo "// $MIT" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "# $MIT" ;;
    tools/layercheck/layers.txt | packaging/*.service.in | packaging/*.env) echo "# $MIT" ;;
    packaging/server/*) echo "# $MIT" ;;
  esac
}

missing=()
changed=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  want=$(line_for "$f")
  [ -n "$want" ] || continue
  if head -n 3 "$f" | grep -qF "SPDX-License-Identifier:"; then
    continue
  fi
  if [ "$check" = 1 ]; then
    missing+=("$f")
    continue
  fi
  first=$(head -n 1 "$f")
  tmp=$(mktemp)
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    { printf '%s\n%s\n' "$first" "$want"; tail -n +2 "$f"; } > "$tmp"
  else
    { printf '%s\n' "$want"; cat "$f"; } > "$tmp"
  fi
  # Keep the file's mode (scripts stay executable).
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  changed=$((changed + 1))
done < <(git ls-files -z)

if [ "$check" = 1 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "spdx: ${#missing[@]} files lack a licence line (scripts/spdx-headers.sh adds them):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
  fi
  echo "spdx: every source file has its licence line"
  exit 0
fi
echo "spdx: added a licence line to $changed files"
