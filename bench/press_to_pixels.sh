#!/usr/bin/env bash
# Press to pixels of the game against two bare Qt widgets, one that repaints a board-sized area
# and one that repaints only the cell pressed, on a real X display (Xvfb with openbox): prints
# p10, p50, p90, p99 and the ratios of the game to each. A p99 is the tenth slowest of 1000
# presses: fewer leave it to a single burst of other work on the machine. Some 2.5 minutes.
#   press_to_pixels.sh BUILD_DIR [PRESSES] [GAME]
set -euo pipefail
build=$1
presses=${2:-1000}
game=${3:-$build/ui/grundwacht}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=bench/x_server.sh
. "$here/x_server.sh"
x_server_start
# The board's place and cells as the game's own grid lays them out.
read -r -a board < <("$build/bench/brett_geometrie")
"$build/bench/press_to_pixels" "$game" "$build/bench/press_yardstick" "$presses" "${board[@]}"
