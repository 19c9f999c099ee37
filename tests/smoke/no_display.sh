#!/usr/bin/env bash
# Where no platform can start, the game says why in one line and exits with status 1,
# instead of Qt's abort with its plugin list: without a display, that it needs one; with an
# X display that does not answer or a Wayland display without a compositor, which one; with
# a platform the user named, which plugin failed, and Qt's reason where a plugin gives one or
# finds no screen. Qt's own -display and -platform count as their variables do. Only where
# DISPLAY is not set does the line ask for it. A scale factor that cannot show the window
# ends the start the same way. Given the manual pages, it then checks that each message they
# quote is one the program printed here, word for word, with the page's placeholders standing
# for any text.
#   no_display.sh PROGRAM [MANUAL_PAGE...]
set -uo pipefail
program=$1
shift
pages=("$@")
fail() { echo "no display: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

# A runtime directory without a compositor's socket, where Wayland finds nobody, and an X
# display no server can take meanwhile.
begin_session
runtime=$work
hold_silent_display

check() {  # WHAT EXPECTED [VARIABLE=VALUE ...] [-- OPTION ...]
    local what=$1 expected=$2 output status
    shift 2
    local variables=() options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    options=("$@")
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "${variables[@]}" "$program" "${options[@]}" 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1: $output"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$what: more than one line: $output"
    [ "$output" = "grundwacht: $expected" ] || fail "$what: said \"$output\""
    echo "$what: $output"
    printed+=("$output")
}
printed=()

needs="braucht eine grafische Anzeige; bitte in einer Desktop-Sitzung starten oder DISPLAY setzen (z. B. DISPLAY=:0 grundwacht)"
x_gone="die X-Anzeige $silent_display antwortet nicht"
no_compositor="läuft kein Compositor"

check "no display at all" "$needs"
check "a Wayland session type, nothing named" "$needs" XDG_SESSION_TYPE=wayland
check "an X display that does not answer" "$x_gone" DISPLAY="$silent_display"
check "a Wayland display without a compositor" \
    "auf der Wayland-Anzeige grundwacht-wl-none $no_compositor" WAYLAND_DISPLAY=grundwacht-wl-none
check "neither answers" \
    "$x_gone, auf der Wayland-Anzeige grundwacht-wl-none $no_compositor" \
    DISPLAY="$silent_display" WAYLAND_DISPLAY=grundwacht-wl-none
check "a platform that does not exist" \
    'Qt-Plattform "foo" ist nicht installiert (QT_QPA_PLATFORM=foo)' \
    QT_QPA_PLATFORM=foo DISPLAY="$silent_display"
check "Wayland asked for, no compositor" \
    "auf der Wayland-Anzeige wayland-0 $no_compositor (QT_QPA_PLATFORM=wayland)" \
    QT_QPA_PLATFORM=wayland DISPLAY="$silent_display"
check "X11 asked for, its display not there" "$x_gone (QT_QPA_PLATFORM=xcb)" \
    QT_QPA_PLATFORM=xcb DISPLAY="$silent_display"
check "a list, none of it there" \
    "Qt-Plattform \"foo\" ist nicht installiert, auf der Wayland-Anzeige wayland-0 $no_compositor (QT_QPA_PLATFORM=foo;wayland)" \
    "QT_QPA_PLATFORM=foo;wayland"
check "-display without DISPLAY" "$x_gone" -- -display "$silent_display"
check "-platform xcb -display" "$x_gone (-platform xcb)" -- -platform xcb -display "$silent_display"
check "-platform xcb without a display" \
    "für X11 nennt weder DISPLAY noch -display eine Anzeige (-platform xcb)" -- -platform xcb
check "-platform wayland, no compositor" \
    "auf der Wayland-Anzeige wayland-0 $no_compositor (-platform wayland)" \
    DISPLAY="$silent_display" -- -platform wayland
check "-platform wayland-egl, no compositor" \
    "auf der Wayland-Anzeige grundwacht-wl-none $no_compositor (-platform wayland-egl)" \
    WAYLAND_DISPLAY=grundwacht-wl-none -- -platform wayland-egl
# linuxfb starts without a frame buffer, with no screen to show the window on.
check "-platform linuxfb, no frame buffer" \
    'Qt-Plattform "linuxfb" findet keinen Bildschirm: Failed to open framebuffer /dev/grundwacht-no-fb (No such file or directory) (-platform linuxfb:fb=/dev/grundwacht-no-fb)' \
    -- -platform linuxfb:fb=/dev/grundwacht-no-fb
# eglfs gives up on its own, where no graphics card is there to try.
if [ ! -e /dev/dri ]; then
    check "-platform eglfs, no graphics card" \
        'Qt-Plattform "eglfs" ließ sich nicht starten: Could not find DRM device! (-platform eglfs)' \
        -- -platform eglfs
fi
check "-platform outranks QT_QPA_PLATFORM" \
    'Qt-Plattform "foo" ist nicht installiert (-platform foo)' \
    QT_QPA_PLATFORM=xcb DISPLAY="$silent_display" -- -platform foo

# A scale factor that shows no window, whatever the display: zero or less, or no number at
# all, before any platform is tried; one that makes the window larger than X11 allows, once
# the window has its size.
not_a_scale="ist keine Zahl größer als 0"
check "QT_SCALE_FACTOR zero" "QT_SCALE_FACTOR=0 $not_a_scale" QT_SCALE_FACTOR=0 DISPLAY="$silent_display"
check "QT_SCALE_FACTOR negative" "QT_SCALE_FACTOR=-1.5 $not_a_scale" QT_SCALE_FACTOR=-1.5
check "QT_SCALE_FACTOR not a number Qt reads" "QT_SCALE_FACTOR=1,5 $not_a_scale" \
    QT_SCALE_FACTOR=1,5 -- -platform minimal
check "QT_SCALE_FACTOR too large for a window" \
    "QT_SCALE_FACTOR=1000 macht das Fenster 530000 × 635000 Pixel groß; X11 erlaubt höchstens 32767 je Seite" \
    QT_SCALE_FACTOR=1000 -- -platform minimal

# Qt's minimal platform has a screen and no font database: the game starts there, and says
# nothing of missing faces while their files are in place.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    timeout 3 "$program" -platform minimal 2>&1 </dev/null)
status=$?
[ "$status" -eq 124 ] || fail "-platform minimal: exit status $status, not still running: $output"
if grep -F 'Schrift fehlt' <<<"$output"; then
    fail "-platform minimal: a face reported missing whose file is there"
fi
echo "-platform minimal: runs, no face reported missing"

# A missing face is reported before the window shows; its files are hidden in a mount
# namespace of this test's own, where one can be made.
faces=(/usr/share/wine/fonts/tahomabd.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
namespace=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount --propagation private)
hide='for face; do mount --bind /dev/null "$face"; done; exec "$0" -platform minimal'
if "${namespace[@]}" true 2>/dev/null; then
    mapfile -t -O "${#printed[@]}" printed < <(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$runtime" timeout 3 "${namespace[@]}" sh -c "$hide" "$program" \
        "${faces[@]}" 2>&1 </dev/null | grep '^grundwacht: Schrift fehlt: ')
fi

# Each message a page quotes, as groff sets it on one long line: bold text is the message's
# own, italic text a placeholder for any text.
quoted() {  # PAGE
    groff -man -Tutf8 -k -rLL=400n -P-c "$1" 2>/dev/null | python3 -c '
import re, sys
for line in sys.stdin:
    line = re.sub(r"(?:_\x08[^_])+", "\x01", line.rstrip("\n"))
    line = re.sub(r".\x08", "", line)
    if line.startswith("       grundwacht: "):
        print(line.strip())'
}
for page in "${pages[@]}"; do
    count=0
    while IFS= read -r message; do
        pattern=$(printf '%s' "$message" | sed -e 's/[][\.*^$/]/\\&/g' -e 's/\x01/.\\+/g')
        # As the pages say: a plugin's own reason may follow its failure, and the user's
        # choice of platform ends any line.
        [[ $message != *"nicht starten" ]] || pattern+='\(: .*\)\?'
        pattern+='\( (.*)\)\?'
        found=false
        for line in "${printed[@]}"; do
            printf '%s\n' "$line" | grep -qx -- "$pattern" && { found=true; break; }
        done
        [ "$found" = true ] ||
            fail "$page quotes \"${message//$'\x01'/…}\", which the program did not print here"
        count=$((count + 1))
    done < <(quoted "$page")
    [ "$count" -gt 0 ] || fail "$page quotes no message"
    echo "$page: each of its $count messages is one the program printed"
done
