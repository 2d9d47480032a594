#!/usr/bin/env bash
# same-run.sh PLAYTEST: the same script and seed give the same dumps, in two processes.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Taps all over the middle of the screen, which leads through the menus into a game.
script() {
    for step in $(seq 200); do
        echo "wait 0.3"
        echo "tap $((300 + step * 389 % 1000)) $((160 + step * 151 % 480))"
        ((step % 20)) || echo "dump \"$1/$step.json\""
    done
}

for run in first second; do
    mkdir "$work/$run"
    script "$work/$run" | "$1" --seed 7 script -
done
diff -r "$work/first" "$work/second"
