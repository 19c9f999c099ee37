# Helpers for the tests and benchmarks that start X displays of their own; source it after
# defining fail(). Every process started through started() ends with stop_all, last one first.
# A server or window manager given a name there is watched: when the script fails after one of
# them went away, the failure says so, with its log, since every later check failed for that.
pids=() names=() logs=()
started() {  # PID [NAME LOG]
    pids+=("$1")
    names+=("${2:-}")
    logs+=("${3:-}")
}
stop_all() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=() names=() logs=()
}

# Whether a process runs: one that has ended but is not yet waited for still has its pid.
running() {  # PID
    local state
    state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}
report_gone() {
    for i in "${!pids[@]}"; do
        [ -n "${names[$i]}" ] && ! running "${pids[$i]}" || continue
        echo "${names[$i]} exited; its log:" >&2
        sed 's/^/    /' "${logs[$i]}" >&2 2>/dev/null || true
    done
}

# Starts COMMAND in the background and sets `announced` to the line it writes on its file
# descriptor 3 once it is ready, or to nothing when it ended without one.
start_announcing() {  # NAME LOG COMMAND...
    local name=$1 log=$2 fifo
    shift 2
    fifo=$(mktemp -u "$work/ready.XXXXXX")
    mkfifo "$fifo"
    "$@" 3>"$fifo" >"$log" 2>&1 &
    started $! "$name" "$log"
    announced=
    IFS= read -r announced <"$fifo" || true
    rm -f "$fifo"
}

# Starts Xvfb with a screen of SIZE and sets `display` to its display. Xvfb takes the first
# number whose sockets it can bind and names it once it accepts clients, so two servers never
# share one, neither here nor beside a chroot that shares the sockets' namespace with the host.
start_xvfb() {  # SIZE
    local log
    log=$(mktemp "$work/xvfb.XXXXXX.log")
    # Without -noreset the server restarts when its last client leaves, as xdpyinfo does,
    # and refuses whoever connects in that moment.
    start_announcing Xvfb "$log" Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset
    [ -n "$announced" ] || { sed 's/^/    /' "$log" >&2; fail "Xvfb did not start"; }
    display=:$announced
    names[-1]="Xvfb $display"
}

# Sets `silent_display` to an X display on which surely no server answers while the script
# runs: a process of the script's own holds the number's sockets without listening on them,
# so no server can take it and a client is refused at once.
hold_silent_display() {
    start_announcing "" /dev/null python3 -c '
import errno, os, signal, socket
for number in range(9999, 59535):
    held = []
    try:
        for family, address in ((socket.AF_UNIX, "\0/tmp/.X11-unix/X%d" % number),
                                (socket.AF_INET, ("127.0.0.1", 6000 + number)),
                                (socket.AF_INET6, ("::1", 6000 + number))):
            try:
                held.append(socket.socket(family, socket.SOCK_STREAM))
                held[-1].bind(address)
            except OSError as error:
                # A machine without IPv6 has nothing to hold there.
                if error.errno not in (errno.EAFNOSUPPORT, errno.EADDRNOTAVAIL):
                    raise
    except OSError:
        continue
    # A socket file or lock of a server in another network namespace that shares /tmp.
    if not os.path.exists("/tmp/.X11-unix/X%d" % number) and \
            not os.path.exists("/tmp/.X%d-lock" % number):
        break
else:
    raise SystemExit("no display number to hold")
os.write(3, b"%d\n" % number)
os.close(3)
signal.pause()'
    [ -n "$announced" ] || fail "no X display number could be held"
    silent_display=:$announced
}

# Runs a command every tenth of a second until it succeeds, for at most ten seconds.
eventually() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

start_openbox() {  # DISPLAY
    local log
    log=$(mktemp "$work/openbox.XXXXXX.log")
    DISPLAY=$1 openbox >"$log" 2>&1 &
    started $! "openbox on $1" "$log"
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
    trap end_session EXIT
}
end_session() {  # [STATUS]
    local status=${1:-$?}
    [ "$status" -eq 0 ] || report_gone
    stop_all
    rm -rf "$work"
}

# Closes the game's window as its close box does and waits for the game to end with status 0.
close_game() {  # WINDOW PID LOG
    wmctrl -i -c "$1"
    for _ in $(seq 100); do kill -0 "$2" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$2" 2>/dev/null && fail "the game did not end when its window was closed"
    local status=0
    wait "$2" || status=$?
    [ "$status" -eq 0 ] || { cat "$3" >&2; fail "the game ended with status $status"; }
}
