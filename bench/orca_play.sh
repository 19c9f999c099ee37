#!/usr/bin/env bash
# Plays whole games of Grundwacht as a blind player does with the Orca screen reader: every
# move is chosen from what Orca speaks, and the figures say how many keys a move takes, where
# Orca's clicks landed, which click results went unspoken and how long speech took.
# Runs on Xvfb with openbox, in a D-Bus session of its own. Not part of the test run.
#   orca_play.sh [GAME] [PLAYER OPTIONS...]     (orca_spieler.py --help lists the options)
set -euo pipefail
# Read whole before it runs: a run takes many minutes, and bash reads a script as it goes, so an
# edit in the meantime would run the wrong lines.
{
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
game=$repo/build/default/ui/grundwacht
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then game=$1; shift; fi

# shellcheck source=bench/x_server.sh
. "$here/x_server.sh"

# Orca is this benchmark's alone: the tests do without it, so tools/install-deps leaves it out.
if ! command -v orca >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends orca
fi

# The game is rebuilt while others work: wait until the file is there and has not changed for
# a few seconds, then play a copy of it so that a relink in the middle does not matter.
for i in $(seq 60); do
    if [ -x "$game" ] && [ $(($(date +%s) - $(stat -c %Y "$game"))) -ge 3 ]; then break; fi
    [ "$i" -eq 1 ] && echo "waiting for $game to be built" >&2
    sleep 2
done
[ -x "$game" ] || fail "no game at $game"
x_server_start
# Where the cells lie, as the game's own grid lays them out, when that tool is built beside it.
geometrie=$(dirname "$game")/../bench/brett_geometrie
if [ -z "${GRUNDWACHT_BRETT:-}" ] && [ -x "$geometrie" ]; then
    GRUNDWACHT_BRETT=$("$geometrie" 2>/dev/null || true)
    export GRUNDWACHT_BRETT
fi
cp "$game" "$work/grundwacht"
# The game without Orca, built beside it: the player's self-test hears the game's words and
# keys through it, and --ohne-orca SAAT plays through it in seconds.
ohne_orca=$(dirname "$game")/../bench/spiel_ohne_orca
if [ -x "$ohne_orca" ]; then
    cp "$ohne_orca" "$work/spiel_ohne_orca"
    export GRUNDWACHT_OHNE_ORCA=$work/spiel_ohne_orca
fi
echo "Spiel: $game ($(date -u -r "$game" +%Y-%m-%dT%H:%M:%SZ), sha256 $(sha256sum "$game" | cut -c1-12))"

# The session bus and what it starts (the accessibility bus, its registry) carry this mark in
# their environment, so that they, and only they, are ended with the run.
export GRUNDWACHT_ORCA_LAUF="orca-play-$$-$RANDOM"
end_marked() {
    local pid
    for pid in $(grep -l -s -a "GRUNDWACHT_ORCA_LAUF=$GRUNDWACHT_ORCA_LAUF" /proc/[0-9]*/environ \
                 | cut -d/ -f3); do
        [ "$pid" != $$ ] && kill "$pid" 2>/dev/null || true
    done
}
trap 'status=$?; end_marked; end_session "$status"' EXIT
# DISPLAY is set before the session starts: the accessibility registry, started by the bus,
# sends Orca's clicks through that display and sees none without it.
trap 'exit 143' TERM
trap 'exit 130' INT
dbus-run-session -- python3 "$here/orca_spieler.py" --spiel "$work/grundwacht" --arbeit "$work" "$@" &
wait $!
exit
}
