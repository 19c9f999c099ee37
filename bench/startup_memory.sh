#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of the game against a bare Qt window,
# each started RUNS times on a real X display (Xvfb); prints the medians.
#   startup_memory.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
game=$build/bench/start_grundwacht
bare=$build/bench/start_bare_window

for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
export DISPLAY=$display XDG_RUNTIME_DIR=$(mktemp -d)
unset QT_QPA_PLATFORM
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
measure() {
    local program=$1 times=() peaks=() start end
    "$program" >/dev/null 2>&1  # warm the file cache
    for _ in $(seq "$runs"); do
        start=$EPOCHREALTIME
        /usr/bin/time -f '%M' -o "$XDG_RUNTIME_DIR/peak" "$program" >/dev/null 2>&1
        end=$EPOCHREALTIME
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.1f", (e - s) * 1000}')")
        peaks+=("$(tail -n 1 "$XDG_RUNTIME_DIR/peak")")
    done
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${peaks[@]}" | median)"
}
read -r game_s game_kb < <(measure "$game")
read -r bare_s bare_kb < <(measure "$bare")
printf '%-18s %10s %12s\n' "" "start (ms)" "peak (KiB)"
printf '%-18s %10s %12s\n' "bare Qt window" "$bare_s" "$bare_kb"
printf '%-18s %10s %12s\n' "Grundwacht" "$game_s" "$game_kb"
awk -v g="$game_s" -v b="$bare_s" -v gm="$game_kb" -v bm="$bare_kb" \
    'BEGIN {printf "ratio: start %.2f, memory %.2f (target <= 1.15 each)\n", g / b, gm / bm}'
