#!/usr/bin/env bash
# Starts the game as a player would, in a real X window under a window manager, presses a
# cell, looks at it, and closes the window through the window manager.
#   real_window.sh PROGRAM
set -euo pipefail
program=$1

fail() { echo "real window: $*" >&2; exit 1; }

for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "${display:-}" ] || fail "no free X display number"
work=$(mktemp -d)
export DISPLAY=$display XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Without -noreset the server restarts when xdpyinfo, its first client, leaves, and
# refuses whoever connects in that moment.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >"$work/program.log" 2>&1 &
game=$!
pids+=($game)

# Qt also makes a hidden helper window, so only a visible one counts.
window=""
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { cat "$work/program.log" >&2; fail "the game ended before it showed a window"; }
    sleep 0.1
done
[ -n "$window" ] || fail "no visible window appeared"
sleep 1

# xwininfo reports the client; the frame extents lead back to the outer corner.
read -r cx cy cw ch < <(xwininfo -id "$window" | awk -F: '
    /Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    /Width/ {w=$2} /Height/ {h=$2} END {print x+0, y+0, w+0, h+0}')
read -r fl _ ft _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
[ "$((cx - fl)),$((cy - ft))" = "477,81" ] || fail "frame at $((cx - fl)),$((cy - ft)), not 477,81"
[ "${cw}x${ch}" = "530x635" ] || fail "client ${cw}x${ch}, not 530x635"
echo "frame at 477,81, client 530x635"
# Desktops name the taskbar entry after the window's class: the program file's name.
class=$(xprop -id "$window" WM_CLASS | sed 's/.*= *//')
[ "$class" = '"grundwacht", "grundwacht"' ] || fail "window class $class"
echo "window class $class"

# Cell (5,7): the grid's client starts at 16+2, 19+56+2 in the window's client area.
cellx=$((18 + 5 * 31))
celly=$((77 + 7 * 31))
xdotool mousemove "$((cx + cellx + 15))" "$((cy + celly + 15))" click 1
sleep 0.5
import -window root "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
bevel=$(pixel "$((cx + cellx + 1))" "$((cy + celly + 1))")
face=$(pixel "$((cx + cellx + 15))" "$((cy + celly + 10))")
[ "$bevel" != "255,255,255" ] || [ "$face" != "193,193,193" ] ||
    fail "the pressed cell still shows a covered tile"
echo "the pressed cell is open (bevel $bevel, face $face)"

wmctrl -i -c "$window"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end when its window was closed"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "the game ended with status $status"; }
echo "closed through the window manager, exit status 0"
