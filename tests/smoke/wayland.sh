#!/usr/bin/env bash
# On a Wayland desktop that runs XWayland the game opens an X11 window, where it keeps its
# place and its window manager's frame. Wayland remains for where the user asks for it, where
# it is the only display, and where the X display named does not answer. Runs a headless
# weston with XWayland; weston's own X window manager places windows itself, so the corner
# is not checked here.
#   wayland.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "wayland: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session

socket=grundwacht-wl-$$
weston --backend=headless-backend.so --xwayland --socket="$socket" --no-config --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
started $! weston "$work/weston.log"
# Weston picks the X display number itself, the lowest free one, and starts XWayland there
# when the first X client connects.
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log"; }
eventually test -S "$work/$socket" || fail "weston did not start"
eventually grep -q "xserver listening" "$work/weston.log" || fail "weston did not offer XWayland"
xdisplay=$(xwayland_display)
echo "weston on $socket, XWayland on $xdisplay"

# Starts the game with the variables given, then the options after "--"; WAYLAND_DEBUG shows
# every Wayland request it makes.
start_game() {
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    env WAYLAND_DEBUG=client "${variables[@]}" "$program" "$@" >"$work/game.log" 2>&1 &
    game=$!
    started "$game"
}

# A Wayland client has a window once it asks its surface to be a top-level.
wayland_window() { grep -q 'get_toplevel' "$work/game.log"; }

expect_wayland() {  # WHAT
    eventually wayland_window || { cat "$work/game.log" >&2; fail "$1: no Wayland window"; }
    sleep 0.5
    kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "$1: the game ended"; }
    echo "$1: a Wayland window, the game runs"
}

expect_x11() {  # WHAT
    local window class
    window=$(DISPLAY=$xdisplay game_window "$game" "$work/game.log")
    class=$(DISPLAY=$xdisplay xprop -id "$window" WM_CLASS | sed 's/.*= *//')
    [ "$class" = '"grundwacht", "grundwacht"' ] || fail "$1: X window of class $class"
    ! wayland_window || fail "$1: the game also made a Wayland window"
    echo "$1: X11 window $window on $xdisplay"
}

stop_game() {
    kill "$game"
    wait "$game" 2>/dev/null || true
}

session=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket")

start_game "${session[@]}" DISPLAY="$xdisplay"
expect_x11 "a Wayland session with XWayland"
stop_game

start_game "${session[@]}" DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland
expect_wayland "the user's own QT_QPA_PLATFORM=wayland"
[ -z "$(DISPLAY=$xdisplay xdotool search --pid "$game" 2>/dev/null)" ] ||
    fail "the user's own QT_QPA_PLATFORM=wayland: the game has an X window"
stop_game

start_game "${session[@]}" DISPLAY="$xdisplay" -- -platform wayland
expect_wayland "Qt's own -platform wayland"
[ -z "$(DISPLAY=$xdisplay xdotool search --pid "$game" 2>/dev/null)" ] ||
    fail "Qt's own -platform wayland: the game has an X window"
stop_game

start_game "${session[@]}"
expect_wayland "only a Wayland display"
stop_game

hold_silent_display
start_game "${session[@]}" DISPLAY="$silent_display"
expect_wayland "an X display that does not answer"
stop_game
