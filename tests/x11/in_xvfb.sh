#!/usr/bin/env bash
# Runs a command on a fresh X display of its own, with the openbox window manager, as a
# player's desktop would run the game; the display ends with the command.
#   in_xvfb.sh [--screen WxH] [--no-wm] COMMAND [ARGS...]
set -euo pipefail
screen=1280x1024
wm=openbox
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=$2; shift 2 ;;
        --no-wm) wm=""; shift ;;
        *) break ;;
    esac
done

for n in $(seq 90 139); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "${display:-}" ] || { echo "in_xvfb: no free X display number" >&2; exit 1; }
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

Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "in_xvfb: Xvfb did not start" >&2; exit 1; }
if [ -n "$wm" ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
fi
"$@"
