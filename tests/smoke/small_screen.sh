#!/usr/bin/env bash
# On screens too small for the window at 477,81 the whole frame still shows, so the caption
# and the close box can be reached; where it fits, the corner stays at 477,81. Each screen
# size runs with openbox and without a window manager, where nothing could move the window.
# Under openbox a panel reserves an edge, as a desktop's taskbar does: the frame keeps clear
# of it, within the free area the window manager announces.
#   small_screen.sh PROGRAM DOCK_PANEL [SCREENSHOT_DIR]
set -euo pipefail
program=$1
dock_panel=$2
shots=${3:-}
fail() { echo "small screen: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session

# On an axis where the frame fits it lies within the free area; where it is longer it starts
# at the area's start.
fits() {  # START LENGTH AREA_START AREA_LENGTH
    if [ "$2" -le "$4" ]; then
        [ "$1" -ge "$3" ] && [ $(($1 + $2)) -le $(($3 + $4)) ]
    else
        [ "$1" -eq "$3" ]
    fi
}

# The free area the window manager announces: x y width height.
work_area() {
    xprop -root _NET_WORKAREA | sed -n 's/.*= *//; s/,//gp' | cut -d' ' -f1-4
}
reserved() {  # SCREEN_WIDTH SCREEN_HEIGHT
    [ "$(work_area)" != "0 0 $1 $2" ]
}

# SCREEN WM EXPECTED [PANEL]: the outer corner the frame must have, or "any" where any corner
# that shows as much of the frame as the free area can will do; PANEL is EDGE:THICKNESS.
check() {
    local screen=$1 wm=$2 expected=$3 panel=${4:-} display window sw sh
    local ax=0 ay=0 aw ah
    IFS=x read -r sw sh <<<"$screen"
    aw=$sw ah=$sh
    start_xvfb "$screen"
    [ "$wm" = openbox ] && start_openbox "$display"
    if [ -n "$panel" ]; then
        # A window manager that has only just started can miss a dock mapped in that moment,
        # as a desktop's would a panel: the panel starts again until its edge is reserved.
        local try
        for try in 1 2 3; do
            DISPLAY=$display "$dock_panel" "${panel%:*}" "${panel#*:}" &
            started $!
            DISPLAY=$display eventually reserved "$sw" "$sh" && break
            kill "$!"
            [ "$try" -lt 3 ] || fail "$screen, $panel panel: the free area stays the whole screen"
        done
        read -r ax ay aw ah < <(DISPLAY=$display work_area)
    fi
    DISPLAY=$display "$program" >"$work/program.log" 2>&1 &
    started $!
    window=$(DISPLAY=$display game_window "$!" "$work/program.log")
    sleep 0.5

    read -r cx cy cw ch < <(DISPLAY=$display client_geometry "$window")
    read -r fl fr ft fb < <(DISPLAY=$display frame_extents "$window")
    local x=$((cx - fl)) y=$((cy - ft)) w=$((cw + fl + fr)) h=$((ch + ft + fb))
    local what="$screen, $wm${panel:+, $panel panel}: frame ${w}x${h} at $x,$y"
    fits "$x" "$w" "$ax" "$aw" || fail "$what: off the free area ${aw}x$ah at $ax,$ay across"
    fits "$y" "$h" "$ay" "$ah" || fail "$what: off the free area ${aw}x$ah at $ax,$ay down"
    [ "$expected" = any ] || [ "$x,$y" = "$expected" ] || fail "$what, not at $expected"
    echo "$what"
    if [ -n "$shots" ]; then
        DISPLAY=$display import -window root "$shots/small_screen_${screen}_$wm${panel:+_$panel}.png"
    fi
    stop_all
}

for wm in none openbox; do
    check 1280x1024 "$wm" 477,81
    check 1024x600 "$wm" 477,0
    check 800x600 "$wm" any
    check 640x480 "$wm" any
done
check 1024x600 openbox 477,100 top:100
check 1024x768 openbox any bottom:48
check 1024x768 openbox any right:100
