#!/usr/bin/env bash
# window.sh PROGRAM: under a real X server, a real click reaches a widget, also after a resize, and a widened window
# is filled at once.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
width=1000 height=800
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    echo "timed out waiting for $1" >&2
    exit 1
}

# shows X Y RRGGBB; the server's screen file ends with the pixels, four bytes each.
shows() {
    local screen=$work/Xvfb_screen0
    local offset=$(($(stat -c %s "$screen") - 4 * (width * height - $2 * width - $1)))
    [[ $(od -A n -t x4 -j $offset -N 4 "$screen") == *"$3" ]]
}

click_away() {
    eventually "a button at $1,$2" shows "$1" "$2" ff0000
    xdotool mousemove "$1" "$2" click 1
    eventually "the click at $1,$2 to arrive" shows "$1" "$2" 0000ff
}

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" -nocursor -noreset 3>"$work/display" &
eventually "the X server" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

"$1" --size 960x540 --data-dir "$work/data" --content-dir "$here/window" &
game=$!
eventually "the first picture" shows $((width / 2)) $((height / 2)) 0000ff
window=$(xdotool search --name 'Tanko & Gulpa')
xdotool windowmove "$window" 0 0
click_away 30 30

# The picture is now 640x360, between bars 170 high.
xdotool windowsize "$window" 640 700
click_away 620 510
shows 620 540 000000

# Back within 16:9 to 21:9, the picture fills the window from edge to edge.
xdotool windowsize "$window" 1000 430
click_away 980 20
shows 2 215 0000ff

kill -TERM $game
wait $game
