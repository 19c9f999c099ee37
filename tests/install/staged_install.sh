#!/usr/bin/env bash
# Installs the build into a staging folder and checks that every file lands in its place.
#   staged_install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "$*" >&2; exit 1; }

bindir=$(sed -n 's/^GRUNDWACHT_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
program=usr/$bindir/grundwacht
icons=usr/share/icons/hicolor
expected=(
    "$program"
    usr/share/applications/de.grundwacht.Grundwacht.desktop
    usr/share/metainfo/de.grundwacht.Grundwacht.metainfo.xml
    usr/share/man/man6/grundwacht.6.gz
    usr/share/man/de/man6/grundwacht.6.gz
    usr/share/doc/grundwacht/changelog.gz
    usr/share/doc/grundwacht/copyright
)
for size in 32 48 64 128; do expected+=("$icons/${size}x$size/apps/grundwacht.png"); done
for file in "${expected[@]}"; do
    [ -f "$stage/$file" ] || fail "missing after install: /$file"
done
[ -x "$stage/$program" ] || fail "/$program is not executable"

for size in 32 48 64 128; do
    file "$stage/$icons/${size}x$size/apps/grundwacht.png" | grep -q "PNG image data, $size x $size" ||
        fail "the $size px icon is not a $size x $size PNG"
done
# The theme's 32 px icon is the program's own sea mine, pixel for pixel.
source_pixels=$(convert "$(dirname "$0")/../../ui/icons/seemine.xpm" rgba:- | sha256sum)
icon_pixels=$(convert "$stage/$icons/32x32/apps/grundwacht.png" rgba:- | sha256sum)
[ "$icon_pixels" = "$source_pixels" ] || fail "the 32 px icon differs from ui/icons/seemine.xpm"

entry=$stage/usr/share/applications/de.grundwacht.Grundwacht.desktop
grep -qx 'StartupWMClass=grundwacht' "$entry" || fail "the desktop entry does not name the window's class"
grep -qx 'Icon=grundwacht' "$entry" || fail "the desktop entry does not name the icon"

# Debian's way: no name or time stamp in the gzip header, so builds are reproducible.
for file in usr/share/man/man6/grundwacht.6.gz usr/share/man/de/man6/grundwacht.6.gz \
    usr/share/doc/grundwacht/changelog.gz; do
    [ "$(od -An -tx1 -j4 -N4 "$stage/$file" | tr -d ' ')" = 00000000 ] ||
        fail "/$file carries a time stamp"
    gzip -t "$stage/$file" || fail "/$file is not gzip data"
done
version=$(zcat "$stage/usr/share/doc/grundwacht/changelog.gz" | dpkg-parsechangelog -l - -S Version)
project=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$version" = "$project" ] || fail "the changelog's version $version is not the project's $project"
echo "installed: ${expected[*]}"
