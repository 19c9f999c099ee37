#!/usr/bin/env bash
# Qt's own command-line options reach Qt as its documentation promises and the manual page
# says: -display opens the window there without DISPLAY, also with -platform xcb, and the
# window takes the place and caption given by -qwindowgeometry and -qwindowtitle.
#   qt_options.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "qt options: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session
start_xvfb 1280x1024
start_openbox "$display"

# OPTIONS... then what the window must show: its outer corner and its caption.
check() {
    local corner=$1 caption=$2 window game
    shift 2
    "$program" "$@" >"$work/program.log" 2>&1 &
    game=$!
    started "$game"
    window=$(DISPLAY=$display game_window "$game" "$work/program.log")
    sleep 0.5
    read -r cx cy _ _ < <(DISPLAY=$display client_geometry "$window")
    read -r fl _ ft _ < <(DISPLAY=$display frame_extents "$window")
    local title
    title=$(DISPLAY=$display xprop -id "$window" _NET_WM_NAME | sed 's/.*= *//')
    [ "$((cx - fl)),$((cy - ft))" = "$corner" ] ||
        fail "$*: frame at $((cx - fl)),$((cy - ft)), not $corner"
    [ "$title" = "\"$caption\"" ] || fail "$*: caption $title, not \"$caption\""
    echo "$*: frame at $corner, caption $title"
    kill "$game"
    wait "$game" 2>/dev/null || true
}

check 477,81 "Grundwart " -display "$display"
check 477,81 "Grundwart " -platform xcb -display "$display"
check 100,50 "Grundwart " --display "$display" -qwindowgeometry +100+50
check 477,81 Minenfeld -display "$display" -qwindowtitle Minenfeld
