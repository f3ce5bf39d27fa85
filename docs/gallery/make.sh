#!/bin/sh
# SPDX-License-Identifier: MIT
# Retakes the README's gallery with the game itself, headless, from a clean
# clone: builds the Release build if it is missing, makes the saves the
# screens need and takes every picture in English and Japanese (the README
# shows one language a cell; the other goes to OTHER for looking at).
#   docs/gallery/make.sh [BUILD_DIR] [OUT] [OTHER]
#   (default build/, docs/gallery/ and /tmp/tocklark-gallery-other/)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
out=${2:-$here}
other=${3:-/tmp/tocklark-gallery-other}
game=$build/tocklark
if [ ! -x "$game" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j"${JOBS:-3}" --target tocklark
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/screens" "$other"

# Saves: a new one, and a career of 120 quests played by the pilot (rank 2,
# gear made and worn, coins, a filled book).
mkdir -p "$work/new" "$work/career"
"$game" --headless --autoplay 120 --seed 1 --data-dir "$work/career" > /dev/null

# shot NAME LANG SAVE FILE [options]: one run on a copy of SAVE.
shot() {
    name=$1 lang=$2 save=$3 file=$4
    shift 4
    rm -rf "$work/run"
    cp -r "$work/$save" "$work/run"
    "$game" --headless --seed 1 --lang "$lang" --data-dir "$work/run" \
        --screenshot "$file" "$@" > /dev/null 2> "$work/$name-$lang.log" || {
        echo "make.sh: $name ($lang) failed:" >&2
        cat "$work/$name-$lang.log" >&2
        exit 1
    }
}
# screen NAME SHOWN SAVE [options]: the README's language SHOWN into
# screens/, the other into OTHER.
screen() {
    name=$1 shown=$2 save=$3
    shift 3
    for lang in en ja; do
        if [ "$lang" = "$shown" ]; then dir=$out/screens; else dir=$other; fi
        shot "$name" "$lang" "$save" "$dir/$name-$lang.png" "$@"
    done
}
s=$here/scripts

# The fields (README: Gallery), in English.
shot town en new "$out/town.png" --stage 0:1 --frames 200
shot plain en new "$out/plain.png" --stage 1:3 --frames 420 --input "$here/fling.txt"
shot colosseum en new "$out/colosseum.png" --stage 0:2 --frames 420 --input "$here/fling.txt"
shot cave en new "$out/cave.png" --stage 2:17 --frames 240 --input "$here/fling.txt"
shot beach en new "$out/beach.png" --stage 3:24 --frames 240 --input "$here/fling.txt"
shot shot0 en new "$root/docs/screenshot.png" --frames 120
shot ground en new "$out/monster-ground.png" --frames 420 --bot --stage 1:7 --monster golem:3 --weapon "Iron hammer"
shot flying en new "$out/monster-flying.png" --frames 420 --bot --stage 1:5 --monster ahriman:2 --weapon "Iron sword"
shot knight en new "$out/monster-knight.png" --frames 420 --bot --stage 1:20 --monster "skull knight:6" --weapon "Iron sword"
shot shots en new "$out/monster-shot.png" --frames 420 --bot --stage 1:11 --monster "goblin mage:4" --weapon "Iron sword"

# The screens (README: Screens); the colosseum runs longer than a quest.
screen title en new --frames 120
screen menu-beginner ja new --input "$s/menu-beginner.txt"
screen menu-town en career --input "$s/menu-town.txt"
screen menu-town-page2 ja career --input "$s/menu-town-page2.txt"
screen quest-ranks en career --input "$s/quest-ranks.txt"
screen quest-stage-board ja career --input "$s/quest-stage-board.txt"
screen equip-set en career --input "$s/equip-set.txt"
screen equipment-board ja career --input "$s/equipment-board.txt"
screen create-board en career --input "$s/create-board.txt"
screen upgrade-board en career --input "$s/upgrade-board.txt"
screen shop ja career --input "$s/shop.txt"
screen pause en career --stage 1:3 --input "$s/pause.txt"
screen result en career --stage 1:3 --bot --frames 2800
screen reward-card ja career --stage 1:3 --bot --input "$s/reward-card.txt"
screen result-doubled en career --stage 1:3 --bot --input "$s/result-doubled.txt"
screen result-colosseum ja career --stage 0:2 --bot --frames 5300
screen result-retire ja career --stage 1:3 --input "$s/result-retire.txt"
screen information en career --input "$s/information.txt"
screen credits ja career --input "$s/credits.txt"
screen options en career --input "$s/options.txt"
screen ranking ja career --input "$s/ranking.txt"
screen ranking-record en career --input "$s/ranking-record.txt"
screen developer-board ja career --debug --input "$s/developer-board.txt"
screen caption-banner ja new --debug --input "$s/caption-banner.txt"
screen house-interstitial en new --bot --input "$s/house-interstitial.txt"
screen collection-index en career --input "$s/collection-index.txt"
screen collection-weapon ja career --input "$s/collection-weapon.txt"
screen collection-monster en career --input "$s/collection-monster.txt"
screen collection-extension en career --input "$s/collection-extension.txt"
echo "make.sh: gallery retaken in $out"
