# Helpers for the tests and benchmarks that start X displays of their own; source it after
# defining fail(). Every process started through started() ends with stop_all, last one first.
pids=()
started() { pids+=("$1"); }
stop_all() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
}

# An X display number nobody holds, from the range given.
free_display() {
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
    done
    fail "no free X display number in $1..$2"
}

# Runs a command every tenth of a second until it succeeds, for at most ten seconds.
eventually() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

start_xvfb() {  # DISPLAY SIZE
    # Without -noreset the server restarts when its last client leaves, as xdpyinfo does,
    # and refuses whoever connects in that moment.
    Xvfb "$1" -screen 0 "${2}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    started $!
    DISPLAY=$1 eventually xdpyinfo || fail "Xvfb $1 did not start"
}

start_openbox() {  # DISPLAY
    DISPLAY=$1 openbox >/dev/null 2>&1 &
    started $!
    DISPLAY=$1 eventually wmctrl -m || fail "openbox did not start on $1"
    # It names itself before it manages windows; the list of the windows it manages comes
    # after.
    DISPLAY=$1 eventually lists_clients || fail "openbox manages no windows on $1"
}
lists_clients() {
    xprop -root _NET_CLIENT_LIST | grep -q 'window id'
}

# The game's visible window on $DISPLAY: Qt also makes a hidden helper window.
game_window() {  # PID LOG
    local window
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && { echo "$window"; return; }
        kill -0 "$1" 2>/dev/null || { cat "$2" >&2; fail "the game ended before it showed a window"; }
        sleep 0.1
    done
    fail "no visible window appeared"
}

# The client area on the screen: x y width height.
client_geometry() {  # WINDOW
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
        /Width/ {w=$2} /Height/ {h=$2} END {print x+0, y+0, w+0, h+0}'
}

# What the window manager adds on each side: left right top bottom, all 0 without one.
frame_extents() {  # WINDOW
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//; s/,/ /gp')
    echo "${extents:-0 0 0 0}"
}

# A session of the script's own: private runtime and cache folders in $work, no platform,
# display or session type inherited from the caller, and everything started ended when the
# script ends.
begin_session() {
    work=$(mktemp -d)
    chmod 700 "$work"
    export XDG_RUNTIME_DIR=$work
    # Openbox keeps its log and session files in the cache folder: this session's own, not the
    # user's.
    export XDG_CACHE_HOME=$work/cache
    unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
    trap 'stop_all; rm -rf "$work"' EXIT
}
