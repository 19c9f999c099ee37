#!/usr/bin/env bash
# On screens too small for the window at 477,81 the whole frame still shows, so the caption
# and the close box can be reached; where it fits, the corner stays at 477,81. Each screen
# size runs with openbox and without a window manager, where nothing could move the window.
#   small_screen.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
fail() { echo "small screen: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session

# On an axis where the frame fits it lies within the screen; where it is longer it starts
# at the screen's start.
fits() {  # START LENGTH SCREEN_LENGTH
    if [ "$2" -le "$3" ]; then
        [ "$1" -ge 0 ] && [ $(($1 + $2)) -le "$3" ]
    else
        [ "$1" -eq 0 ]
    fi
}

# SCREEN WM EXPECTED: the outer corner the frame must have, or "any" where any corner that
# shows as much of the frame as the screen can will do.
check() {
    local screen=$1 wm=$2 expected=$3 display window sw sh
    display=$(free_display 160 179)
    start_xvfb "$display" "$screen"
    [ "$wm" = openbox ] && start_openbox "$display"
    DISPLAY=$display "$program" >"$work/program.log" 2>&1 &
    started $!
    window=$(DISPLAY=$display game_window "$!" "$work/program.log")
    sleep 0.5

    read -r cx cy cw ch < <(DISPLAY=$display client_geometry "$window")
    read -r fl fr ft fb < <(DISPLAY=$display frame_extents "$window")
    local x=$((cx - fl)) y=$((cy - ft)) w=$((cw + fl + fr)) h=$((ch + ft + fb))
    local what="$screen, $wm: frame ${w}x${h} at $x,$y"
    IFS=x read -r sw sh <<<"$screen"
    fits "$x" "$w" "$sw" || fail "$what: off the screen across"
    fits "$y" "$h" "$sh" || fail "$what: off the screen down"
    [ "$expected" = any ] || [ "$x,$y" = "$expected" ] || fail "$what, not at $expected"
    echo "$what"
    if [ -n "$shots" ]; then
        DISPLAY=$display import -window root "$shots/small_screen_${screen}_$wm.png"
    fi
    stop_all
}

for wm in none openbox; do
    check 1280x1024 "$wm" 477,81
    check 1024x600 "$wm" 477,0
    check 800x600 "$wm" any
    check 640x480 "$wm" any
done
