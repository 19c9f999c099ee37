#!/usr/bin/env bash
# With the files of both faces gone, the game starts, names each missing face with its Debian
# package on stderr and in a notice over the window, and plays on: a right press on the board
# behind the notice plants a flag, and the window manager's close ends the game while the
# notice is still open. The files are hidden in a mount namespace of the test's own, so the
# system keeps them; where no namespace can be made, the test is skipped (status 77).
#   missing_faces.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "missing faces: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

faces=(/usr/share/wine/fonts/tahomabd.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
namespace=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount --propagation private)
"${namespace[@]}" true 2>/dev/null || { echo "no mount namespace here: skipped"; exit 77; }

begin_session
start_xvfb 1280x1024
start_openbox "$display"
export DISPLAY=$display

# Each face's file becomes an empty one for the game alone.
hide='for face; do mount --bind /dev/null "$face"; done; exec "$0"'
"${namespace[@]}" sh -c "$hide" "$program" "${faces[@]}" >"$work/program.log" 2>&1 &
game=$!
started "$game"

window_named() {  # TITLE
    xdotool search --all --onlyvisible --pid "$game" --name "^$1\$" 2>/dev/null | head -n 1
}
notice_open() { [ -n "$(window_named Grundwacht)" ]; }
eventually notice_open || { cat "$work/program.log" >&2; fail "no notice"; }
window=$(window_named 'Grundwart ')
[ -n "$window" ] || fail "no game window beside the notice"

for line in "Tahoma (${faces[0]}) aus dem Paket fonts-wine" \
    "DejaVu Sans (${faces[1]}) aus dem Paket fonts-dejavu-core"; do
    grep -qxF "grundwacht: Schrift fehlt: $line" "$work/program.log" ||
        { cat "$work/program.log" >&2; fail "stderr does not name $line"; }
done
echo "stderr names both faces with their packages"

# Cell (0,0), clear of the notice centred over the window.
read -r cx cy _ _ < <(client_geometry "$window")
cell() { import -window root -crop "30x30+$((cx + 18))+$((cy + 77))" +repage "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# A covered tile: its bevel's corner white, its face grey.
painted() { cell before && [ "$(pixel before 1 1)" = 255,255,255 ] && [ "$(pixel before 15 10)" = 193,193,193 ]; }
changed() {
    cell after
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ]
}
# The press goes to a board the game has painted, and the screen is read once it repainted.
eventually painted || fail "cell (0,0) shows no covered tile behind the notice"
xdotool mousemove "$((cx + 33))" "$((cy + 92))" click 3
eventually changed || fail "a right press behind the notice left the cell as it was"
echo "a right press behind the notice changed the cell"

notice_open || fail "the notice closed by itself"
close_game "$window" "$game" "$work/program.log"
echo "closed through the window manager with the notice open, exit status 0"
