#!/usr/bin/env bash
# Starts the game as a player would, in a real X window under a window manager, presses a
# cell, looks at it, and closes the window through the window manager.
#   real_window.sh PROGRAM
set -euo pipefail
program=$1

fail() { echo "real window: $*" >&2; exit 1; }

source "$(dirname "$0")/../../tools/xsession.sh"
begin_session

start_xvfb 1280x1024
export DISPLAY=$display
start_openbox "$display"

"$program" >"$work/program.log" 2>&1 &
game=$!
started $game
# Visible means framed and placed: the window manager maps the frame once it has both done.
window=$(game_window "$game" "$work/program.log")

# The client's place and the frame extents lead back to the outer corner.
read -r cx cy cw ch < <(client_geometry "$window")
read -r fl _ ft _ < <(frame_extents "$window")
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
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# The cell on the screen: its bevel's corner and its face.
look() {
    import -window root -crop "31x31+$((cx + cellx))+$((cy + celly))" +repage "$work/shot.png"
    bevel=$(pixel 1 1)
    face=$(pixel 15 10)
}
covered() { look && [ "$bevel" = "255,255,255" ] && [ "$face" = "193,193,193" ]; }
open() { look && ! covered; }
# The press goes to a board the game has painted, and the screen is read once it repainted.
eventually covered || fail "the cell shows no covered tile before the press (bevel $bevel, face $face)"
xdotool mousemove "$((cx + cellx + 15))" "$((cy + celly + 15))" click 1
eventually open || fail "the pressed cell still shows a covered tile"
look
echo "the pressed cell is open (bevel $bevel, face $face)"

close_game "$window" "$game" "$work/program.log"
echo "closed through the window manager, exit status 0"
