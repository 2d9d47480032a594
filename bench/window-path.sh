#!/usr/bin/env bash
# window-path.sh [-s WxH] [-r RUNS] [-b BUILD] [-k DIR]: the frames that a player sees, timed at the window's swap.
#
# Under Xvfb with Mesa's software GL, real clicks take the game from a finished save along the way from the start
# screen into a Tanko tank: "Play Tanko", the Tanko menu, Adventure and its panel of tanks, that panel's Continue, pet
# selection and its Continue, and two seconds of play; and, started again, from the start screen into a Gulpa stage:
# Play, the map, Go and the stage's announcement up to the briefing, the briefing's Continue, and two seconds of
# play. The game writes a line at every swap (--frame-log); each frame belongs to the step that was under way when
# its swap returned. The table gives each step's worst frame and, in brackets, its median, in milliseconds, one
# column to a run.
#
# It is a benchmark, to be run by hand on a quiet machine: -s is the window's size (1920x1080), -r the number of
# runs (3), -b the build folder (build), and -k keeps the frame logs in DIR.
set -euo pipefail
size=1920x1080 runs=3 build=build keep=
while getopts s:r:b:k: option; do
    case $option in
        s) size=$OPTARG ;;
        r) runs=$OPTARG ;;
        b) build=$OPTARG ;;
        k) keep=$OPTARG ;;
        *) sed -n '2,11s/^# \{0,1\}//p' "$0" >&2 && exit 2 ;;
    esac
done
width=${size%x*} height=${size#*x}
build=$(readlink -f "$build")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.05
    done
    echo "timed out waiting for $1" >&2
    exit 1
}

now() { echo "${EPOCHREALTIME/./}"; }

# shown SCENE AFTER: the swap time of the first new picture of a scene whose name contains SCENE, after AFTER.
shown() {
    awk -v scene="$1" -v after="$2" '$1 > after && $3 == 0 && index($4, scene) { print $1; found = 1; exit }
        END { exit !found }' "$log" >"$work/shown" 2>/dev/null
}

# await SCENE STEP: notes STEP from the swap that first shows SCENE.
await() {
    eventually "$1 to show" shown "$1" "${marks[-1]%% *}"
    marks+=("$(cat "$work/shown") $2")
}

# click BUTTON STEP: notes STEP from now, and clicks where the game showed BUTTON to the headless run.
click() {
    marks+=("$(now) $2")
    xdotool mousemove ${where[$1]} click 1
}

# The way, with no display: a finished save (a monkey with no time to play leaves it behind), and where each
# button lies on a window of this size.
"$build/playtest" --data-dir "$work/save" --seed 2 monkey 0.001 --finished >/dev/null
declare -A where
# locate BUTTON...: finds the buttons, pressed one after the other from the start screen two seconds apart, or six
# before a briefing's Continue.
locate() {
    local buttons=("$@") pixels index
    rm -rf "$work/headless" && cp -r "$work/save" "$work/headless"
    mapfile -t pixels < <(for button in "${buttons[@]}"; do printf 'wait %s\nwhere "%s"\npress "%s"\n' \
        "$([ "$button" = Continue ] && echo 6 || echo 2)" "$button" "$button"; done |
        "$build/playtest" --size "$size" --data-dir "$work/headless" script -)
    for index in "${!buttons[@]}"; do where[${buttons[index]}]=${pixels[index]}; done
}
locate "Play Tanko" AdventureButton _PlayButton btnContinue_Click
locate Play Go Continue

Xvfb -displayfd 3 -screen 0 "${size}x24" -nocursor -noreset 3>"$work/display" &
eventually "the X server" test -s "$work/display"
export DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null

# launch RUN GAME: starts the game from the finished save, and waits for its start screen.
launch() {
    log=$work/frames-$1-$2.log
    rm -rf "$work/data" && cp -r "$work/save" "$work/data"
    marks+=("$(now) $2: launch")
    "$build/tanko-gulpa" --size "$size" --data-dir "$work/data" --frame-log "$log" >"$work/game-$1-$2.out" 2>&1 &
    game=$!
    await Gulpa_MainMenu "start screen"
    window=$(xdotool search --sync --name 'Tanko & Gulpa')
    xdotool windowmove --sync "$window" 0 0
    sleep 2
}

# leave RUN GAME: ends the game after two seconds, and keeps its frames.
leave() {
    sleep 2
    marks+=("$(now) end")
    kill -TERM $game
    wait $game || true
    cat "$log" >>"$work/frames-$1.log"
    [ -z "$keep" ] || { mkdir -p "$keep" && cp "$log" "$work/game-$1-$2.out" "$keep/"; }
}

steps=("Play Tanko: its press to the Tanko menu" "Tanko menu" "Adventure: the panel of tanks"
    "its Continue: the press to pet selection" "pet selection" "its Continue: the press to the tank" "tank, 2 s"
    "Play: its press to Gulpa's map" "Gulpa's map" "Go: the announcement, to the briefing"
    "the briefing's Continue: the press to the stage" "stage, 2 s")
for run in $(seq "$runs"); do
    marks=()
    : >"$work/frames-$run.log"
    launch "$run" Tanko
    click "Play Tanko" "${steps[0]}"
    await Tanko_MainMenu "${steps[1]}"
    sleep 1.5
    click AdventureButton "${steps[2]}"
    sleep 2
    click _PlayButton "${steps[3]}"
    await PetSelect "${steps[4]}"
    sleep 1.5
    click btnContinue_Click "${steps[5]}"
    await GamePlay "${steps[6]}"
    leave "$run" Tanko

    launch "$run" Gulpa
    click Play "${steps[7]}"
    await NewGameMap "${steps[8]}"
    sleep 1.5
    click Go "${steps[9]}"
    sleep 6
    click Continue "${steps[10]}"
    await GameplayScene "${steps[11]}"
    leave "$run" Gulpa
    printf '%s\n' "${marks[@]}" >"$work/marks-$run"
    [ -z "$keep" ] || cp "$work/marks-$run" "$keep/"
done

# The table: for each step, its worst and median frame in each run.
echo "Worst (median) frame at the swap, ms, at $size; $runs run(s)"
for run in $(seq "$runs"); do
    awk 'FNR == NR { at[++marks] = $1; sub(/^[0-9]+ /, ""); name[marks] = $0; next }
        /^#/ { next }
        {
            while (step < marks && $1 >= at[step + 1]) ++step
            if (step < marks && step > 0) times[step] = times[step] " " $2
        }
        END {
            for (s = 1; s < marks; ++s) {
                if (name[s] == "end") continue
                n = split(times[s], frame, " ")
                for (i = 2; i <= n; ++i)
                    for (j = i; j > 1 && frame[j - 1] + 0 > frame[j] + 0; --j) { t = frame[j]; frame[j] = frame[j - 1]; frame[j - 1] = t }
                printf "%s\t%.1f (%.1f)\n", name[s], n ? frame[n] : 0, n ? frame[int((n + 1) / 2)] : 0
            }
        }' "$work/marks-$run" "$work/frames-$run.log" >"$work/table-$run"
done
awk -F '\t' '{ name[FNR] = $1; row[FNR] = row[FNR] sprintf("  %-14s", $2); lines = FNR }
    END { for (i = 1; i <= lines; ++i) printf "%-42s%s\n", name[i], row[i] }' $(seq -f "$work/table-%g" "$runs")
