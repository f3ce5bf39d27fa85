#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time from starting a program to its first frame on screen, and to its exit.

    scripts/first-frame.py [-n RUNS] -- COMMAND ... [--vs COMMAND ...]

The program says when its first frame is shown by a line on its standard
error: the game with --verbose writes "app: start: ..." (the debug log's
line, written just after the first present), bench_bare_frame writes
"bare frame: first frame shown". With --vs the two commands run in turn,
A B A B ..., after one warm-up run each; the medians (and ranges) are
printed, and the ratio A / B of the medians. The whole-process wall time
also counts the exit, which the time to the first frame does not.
"""
import statistics
import subprocess
import sys
import time

MARKERS = ("app: start:", "bare frame: first frame shown")


def run_once(cmd):
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    first = None
    for line in proc.stderr:
        if first is None and any(m in line for m in MARKERS):
            first = time.monotonic() - start
    proc.wait()
    total = time.monotonic() - start
    if first is None:
        raise SystemExit(f"first-frame: {cmd[0]} never said its first frame was shown (exit {proc.returncode})")
    return first * 1000.0, total * 1000.0


def summary(name, values):
    return f"{name}: median {statistics.median(values):.1f} ms ({min(values):.1f}-{max(values):.1f})"


def main(argv):
    runs = 10
    if len(argv) >= 2 and argv[0] == "-n":
        runs = int(argv[1])
        argv = argv[2:]
    if not argv or argv[0] != "--":
        raise SystemExit(__doc__)
    argv = argv[1:]
    if "--vs" in argv:
        i = argv.index("--vs")
        commands = [argv[:i], argv[i + 1:]]
    else:
        commands = [argv]
    for cmd in commands:
        run_once(cmd)  # warm-up: files in the page cache, the data folder made
    results = [([], []) for _ in commands]
    for _ in range(runs):
        for cmd, (firsts, totals) in zip(commands, results):
            f, t = run_once(cmd)
            firsts.append(f)
            totals.append(t)
    for label, cmd, (firsts, totals) in zip("AB", commands, results):
        print(f"{label} = {' '.join(cmd)}")
        print("  " + summary("to the first frame", firsts))
        print("  " + summary("to the exit", totals))
    if len(commands) == 2:
        a, b = results
        print(f"A / B to the first frame: {statistics.median(a[0]) / statistics.median(b[0]):.2f}; "
              f"to the exit: {statistics.median(a[1]) / statistics.median(b[1]):.2f}")


if __name__ == "__main__":
    main(sys.argv[1:])
