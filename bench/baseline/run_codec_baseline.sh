#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The save codec against the runtime's own BinaryFormatter, record by record.
#
#   bash bench/baseline/run_codec_baseline.sh [BUILD_DIR] [CORE]
#
# BUILD_DIR (default build) must hold a Release build with bench_save_codec;
# CORE (default 2) is the one processor both sides run on. Mono is installed
# here when it is missing (it is needed for this comparison only, not by the
# game, its build or its tests). Steps:
#   1. builds bench/baseline/SaveCodecBaseline.cs with mcs into a scratch folder;
#   2. the baseline decodes every file of the save corpus and writes it again:
#      each must come out byte for byte the same;
#   3. our codec decodes the files the baseline wrote (bench_save_codec checks
#      each decodes and writes back byte for byte before it times anything);
#   4. times both on CORE and prints, per file, ns per encode and per decode
#      for each side, the ratios, and whether both reach the target of 10 x.
# CODEC_SECONDS (environment, default 0.3) is the length of one baseline measurement.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-build}"
CORE="${2:-2}"
SECONDS_PER_FIGURE="${CODEC_SECONDS:-0.3}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
BENCH="$BUILD/bench/bench_save_codec"
CORPUS="$ROOT/tests/data/save/corpus"
TARGET=10

if [ ! -x "$BENCH" ]; then
    echo "no $BENCH: build first (cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j4 --target bench_save_codec)" >&2
    exit 2
fi

if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "mono is missing: run as root, or apt-get install -y mono-mcs mono-runtime" >&2
        exit 2
    fi
    echo "installing mono-mcs and mono-runtime for the baseline" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mono-mcs mono-runtime >&2
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/tk_codec_baseline.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# The output assembly is named after the game's library, like the records'.
mcs -nologo -optimize+ -out:"$WORK/Tocklark.exe" "$ROOT/bench/baseline/SaveCodecBaseline.cs"

echo "== the baseline reads the corpus and writes it again"
if ! mono "$WORK/Tocklark.exe" check "$CORPUS" "$WORK/written" | tee "$WORK/check.txt"; then
    echo "the baseline does not write the corpus byte for byte; no comparison" >&2
    exit 1
fi

echo "== our codec reads what the baseline wrote"
TOCKLARK_CODEC_INPUT="$WORK/written" "$BENCH" --benchmark_list_tests=true >/dev/null
echo "every file decodes and writes back byte for byte"

echo "== timing on core $CORE"
taskset -c "$CORE" mono "$WORK/Tocklark.exe" time "$WORK/written" "$SECONDS_PER_FIGURE" >"$WORK/mono.tsv"
TOCKLARK_CODEC_INPUT="$WORK/written" taskset -c "$CORE" "$BENCH" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null >"$WORK/ours.csv"

# ours.csv: "Encode/FILE_median",iterations,real_time,cpu_time,time_unit,...
awk -F'\t' -v target="$TARGET" -v ours="$WORK/ours.csv" -v check="$WORK/check.txt" '
    function ns(value, unit) {
        if (unit == "us") return value * 1000
        if (unit == "ms") return value * 1000000
        return value
    }
    BEGIN {
        while ((getline line < check) > 0) {
            split(line, c, "\t")
            record[c[1]] = c[2]
        }
        while ((getline line < ours) > 0) {
            n = split(line, f, ",")
            name = f[1]
            gsub(/"/, "", name)
            if (name !~ /_median$/) continue
            sub(/_median$/, "", name)
            split(name, part, "/")
            t[part[1] "/" part[2]] = ns(f[3], f[5])
        }
        printf "| File | Record | Bytes | Encode: Mono ns | ours ns | ratio | Decode: Mono ns | ours ns | ratio | Target | Met |\n"
        printf "|---|---|---|---|---|---|---|---|---|---|---|\n"
        missed = 0
    }
    NR > 1 {
        file = $1
        oe = t["Encode/" file]; od = t["Decode/" file]
        if (oe == "" || od == "") { printf "no figure of ours for %s\n", file; missed++; next }
        re = $3 / oe; rd = $4 / od
        met = (re >= target && rd >= target) ? "yes" : "no"
        if (met == "no") missed++
        printf "| %s | %s | %d | %.0f | %.0f | %.1f x | %.0f | %.0f | %.1f x | %d x | %s |\n",
               file, record[file], $2, $3, oe, re, $4, od, rd, target, met
    }
    END {
        printf "\n%s\n", missed ? missed " file(s) below the target" : "every file at or above the target"
    }
' "$WORK/mono.tsv"
