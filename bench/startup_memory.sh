#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of the game against a bare Qt main
# window of its size that shows one line of text, each started RUNS times on a real X display
# (Xvfb with openbox); prints the medians and their ratios.
#   startup_memory.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
game=$build/bench/start_grundwacht
bare=$build/bench/start_bare_window
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=bench/x_server.sh
. "$here/x_server.sh"
x_server_start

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
printf '%-22s %10s %12s\n' "" "start (ms)" "peak (KiB)"
printf '%-22s %10s %12s\n' "Qt window, one label" "$bare_s" "$bare_kb"
printf '%-22s %10s %12s\n' "Grundwacht" "$game_s" "$game_kb"
awk -v g="$game_s" -v b="$bare_s" -v gm="$game_kb" -v bm="$bare_kb" \
    'BEGIN {printf "ratio: start %.2f (target <= 1.10), memory %.2f (target <= 1.05)\n", g / b, gm / bm}'
