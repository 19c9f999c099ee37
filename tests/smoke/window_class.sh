#!/usr/bin/env bash
# Desktops name the taskbar entry after the window's class: the program file's name up to its
# first dot, its first character as stored and every later letter in lower case. The program
# is started under other names to see the class follow its file.
#   window_class.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "window class: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session
start_xvfb 1280x1024
export DISPLAY=$display

check() {  # FILE_NAME CLASS
    local copy=$work/bin/$1 window game class
    mkdir -p "$work/bin"
    cp "$program" "$copy"
    "$copy" >"$work/program.log" 2>&1 &
    game=$!
    started "$game"
    window=$(game_window "$game" "$work/program.log")
    class=$(xprop -id "$window" WM_CLASS | sed 's/.*= *"[^"]*", *//')
    [ "$class" = "\"$2\"" ] || fail "started as $1: class $class, not \"$2\""
    echo "started as $1: class $class"
    kill "$game"
    wait "$game" 2>/dev/null || true
    rm -f "$copy"
}

check grundwacht grundwacht
check Grundwacht.bin Grundwacht
check MeinSpiel Meinspiel
check MEINSPIEL.alt.bin Meinspiel
check 2tesSpiel 2tesspiel
