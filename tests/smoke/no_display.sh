#!/usr/bin/env bash
# Where no platform can start, the game says why in one line and exits with status 1,
# instead of Qt's abort with its plugin list: without a display, that it needs one; with a
# platform the user named, which plugin failed, and not a word about DISPLAY.
#   no_display.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "no display: $*" >&2; exit 1; }

# A runtime directory without a compositor's socket, where Wayland finds nobody.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

check() {
    local what=$1 expected=$2 output status
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        "$@" "$program" 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$what: more than one line: $output"
    [[ "$output" == *"$expected"* ]] || fail "$what: said \"$output\""
    if [ "$expected" != "braucht eine grafische Anzeige" ] && [[ "$output" == *DISPLAY=:* ]]; then
        fail "$what: blames the display: $output"
    fi
    echo "$what: $output"
}

check "no display at all" "braucht eine grafische Anzeige"
check "a display that is not there" "braucht eine grafische Anzeige" DISPLAY=:9999
check "Wayland named but not there" "braucht eine grafische Anzeige" WAYLAND_DISPLAY=grundwacht-wl-none
check "a platform that does not exist" 'Qt-Plattform "foo" ist nicht installiert' \
    QT_QPA_PLATFORM=foo DISPLAY=:9999
check "Wayland asked for, no compositor" 'Qt-Plattform "wayland" ließ sich nicht starten' \
    QT_QPA_PLATFORM=wayland DISPLAY=:9999
check "X11 asked for, its display not there" 'Qt-Plattform "xcb" ließ sich nicht starten' \
    QT_QPA_PLATFORM=xcb DISPLAY=:9999
check "a list, none of it there" \
    'Qt-Plattform "foo" ist nicht installiert, "wayland" ließ sich nicht starten' \
    "QT_QPA_PLATFORM=foo;wayland"
