#!/usr/bin/env bash
# Builds a software catalogue from a staged install the way distributions do, and checks
# that the game is listed with an icon large enough for software centres (64 px or more).
#   appstream_compose.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "appstream compose: $*" >&2; exit 1; }

out=$work/out
appstreamcli compose --no-net --no-color --origin=grundwacht --result-root="$out" \
    --hints-dir="$out/hints" "$work/stage" || {
    cat "$out/hints/grundwacht.hints.yaml" >&2 2>/dev/null || true
    fail "the component was rejected"
}
# What the run had to say about the component, without the catalogue of every known hint.
sed -n '/^- Unit:/,$p' "$out/hints/grundwacht.hints.yaml"

catalogue=$out/usr/share/swcatalog/xml/grundwacht.xml.gz
zcat "$catalogue" | grep -q '<id>de.grundwacht.Grundwacht</id>' || fail "the game is not in the catalogue"
icons=$out/usr/share/swcatalog/icons/grundwacht
for size in 64 128; do
    icon=$icons/${size}x$size/de.grundwacht.Grundwacht.png
    file "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size" ||
        fail "no $size px icon in the catalogue"
done
zcat "$catalogue" | grep -q '<icon type="cached" width="64" height="64">' ||
    fail "the catalogue does not list the 64 px icon"
echo "catalogue lists de.grundwacht.Grundwacht with icons: $(cd "$icons" && echo *)"
