#!/usr/bin/env bash
# The installed desktop entry starts the installed game for every user, also one whose PATH
# lacks /usr/games (root's on Debian): a launcher runs the entry's Exec as it stands. Checks
# the system as installed and needs no build tree, so it serves as an autopkgtest too.
#   launch_entry.sh
set -euo pipefail
fail() { echo "launch entry: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

entry=/usr/share/applications/de.grundwacht.Grundwacht.desktop
[ -f "$entry" ] || fail "$entry is not installed"
desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
program=$(sed -n 's/^Exec=//p' "$entry")
[[ "$program" == /* ]] || fail "Exec=$program is not a full path"
[ -x "$program" ] || fail "Exec=$program is not an installed program"
echo "Exec=$program"

begin_session
start_xvfb 1280x1024
start_openbox "$display"
export DISPLAY=$display

# PATH as root's on Debian: no /usr/games, so a bare program name would not be found.
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
env PATH="$path" gio launch "$entry" >"$work/launch.log" 2>&1 ||
    { cat "$work/launch.log" >&2; fail "gio launch failed with PATH=$path"; }

window=
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --classname '^grundwacht$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/launch.log" >&2; fail "no window after gio launch"; }
game=$(xdotool getwindowpid "$window")
started "$game"
[ "$(readlink "/proc/$game/exe")" = "$program" ] || fail "the window is not $program's"
echo "gio launch with PATH=$path: window $window of $program (process $game)"

wmctrl -i -c "$window"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end when its window was closed"
echo "closed through the window manager"
