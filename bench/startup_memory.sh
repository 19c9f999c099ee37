#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of the game against a bare Qt main
# window of its size that shows one line of text, each started RUNS times on a real X display
# (Xvfb with openbox); prints the medians and their ratios.
#   startup_memory.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-41}
game=$build/bench/start_grundwacht
bare=$build/bench/start_bare_window
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=bench/x_server.sh
. "$here/x_server.sh"
x_server_start

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# One run: milliseconds from start to exit, and peak resident KiB.
run_once() {
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$XDG_RUNTIME_DIR/peak" "$1" >/dev/null 2>&1
    end=$EPOCHREALTIME
    printf '%s %s\n' "$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.1f", (e - s) * 1000}')" \
        "$(tail -n 1 "$XDG_RUNTIME_DIR/peak")"
}
# The two programs take turns, each first every other time, so that a busy moment of the
# machine falls on both alike.
"$game" >/dev/null 2>&1 # warm the file cache
"$bare" >/dev/null 2>&1
game_ms=() game_kb=() bare_ms=() bare_kb=()
for i in $(seq "$runs"); do
    order=(game bare)
    [ $((i % 2)) -eq 0 ] && order=(bare game)
    for which in "${order[@]}"; do
        if [ "$which" = game ]; then
            read -r ms kb < <(run_once "$game")
            game_ms+=("$ms") game_kb+=("$kb")
        else
            read -r ms kb < <(run_once "$bare")
            bare_ms+=("$ms") bare_kb+=("$kb")
        fi
    done
done
game_s=$(printf '%s\n' "${game_ms[@]}" | median)
bare_s=$(printf '%s\n' "${bare_ms[@]}" | median)
game_kb=$(printf '%s\n' "${game_kb[@]}" | median)
bare_kb=$(printf '%s\n' "${bare_kb[@]}" | median)
# Each run against its partner a moment apart: steadier than the medians on a shared machine.
paired=$(for i in "${!game_ms[@]}"; do
    awk -v g="${game_ms[$i]}" -v b="${bare_ms[$i]}" 'BEGIN {printf "%.4f\n", g / b}'
done | median)
printf '%-22s %10s %12s\n' "" "start (ms)" "peak (KiB)"
printf '%-22s %10s %12s\n' "Qt window, one label" "$bare_s" "$bare_kb"
printf '%-22s %10s %12s\n' "Grundwacht" "$game_s" "$game_kb"
awk -v g="$game_s" -v b="$bare_s" -v p="$paired" -v gm="$game_kb" -v bm="$bare_kb" \
    'BEGIN {printf "ratio: start %.2f, paired runs %.2f (target <= 1.10); memory %.2f (target <= 1.05)\n", g / b, p, gm / bm}'
