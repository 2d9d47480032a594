#!/usr/bin/env bash
# refusals.sh PROGRAM PLAYTEST: what cannot work ends with a message and a failure.
set -u

# refused MESSAGE COMMAND...
refused() {
    local output
    if output=$(timeout 20 "${@:2}" 2>&1) || [[ $output != *"$1"* ]]; then
        echo "expected a failure with \"$1\" from: ${*:2}"$'\n'"$output" >&2
        exit 1
    fi
}

refused Usage: "$1" --no-such-option
refused 'such as 1600x720' "$1" --size 12
refused 'no display' env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=/nowhere "$1"
refused Usage: "$2"
refused Usage: "$2" campaign no-such-mode
refused 'cannot read' "$2" script /no/such.play
