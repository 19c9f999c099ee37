#!/usr/bin/env bash
# Started where there is no display, the game says so in one line and exits with status 1,
# instead of Qt's abort with its plugin list.
#   no_display.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "no display: $*" >&2; exit 1; }

check() {
    local what=$1 output status
    shift
    output=$(env "$@" "$program" 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$what: more than one line: $output"
    [[ "$output" == *"braucht eine grafische Anzeige"* ]] || fail "$what: said \"$output\""
    echo "$what: $output"
}

check "no display at all" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display that is not there" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999
