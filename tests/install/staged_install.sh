#!/usr/bin/env bash
# Installs the build into a staging folder and checks that every file lands in its place.
#   staged_install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

expected=(
    usr/bin/grundwacht
    usr/share/applications/de.grundwacht.Grundwacht.desktop
    usr/share/metainfo/de.grundwacht.Grundwacht.metainfo.xml
    usr/share/icons/hicolor/32x32/apps/grundwacht.png
    usr/share/doc/grundwacht/copyright
)
for file in "${expected[@]}"; do
    [ -f "$stage/$file" ] || { echo "missing after install: /$file" >&2; exit 1; }
done
[ -x "$stage/usr/bin/grundwacht" ] || { echo "/usr/bin/grundwacht is not executable" >&2; exit 1; }
file "$stage/usr/share/icons/hicolor/32x32/apps/grundwacht.png" | grep -q 'PNG image data, 32 x 32' ||
    { echo "the icon is not a 32 x 32 PNG" >&2; exit 1; }
grep -qx 'StartupWMClass=grundwacht' "$stage/usr/share/applications/de.grundwacht.Grundwacht.desktop" ||
    { echo "the desktop entry does not name the window's class" >&2; exit 1; }
echo "installed: ${expected[*]}"
