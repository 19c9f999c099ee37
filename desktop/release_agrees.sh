#!/usr/bin/env bash
# Checks that the metainfo's newest release and the manual pages name the release of the
# changelog's newest entry, and that the metainfo gives it the changelog's date.
#   release_agrees.sh CHANGELOG METAINFO PAGE...
set -euo pipefail
changelog=$1 metainfo=$2
shift 2

fail() { echo "release: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)

# AppStream lists the newest release first.
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
[ -n "$release" ] || fail "$metainfo lists no release"
grep -q "version=\"$version\"" <<<"$release" || fail "$metainfo names $release, the changelog $version"
grep -q "date=\"$date\"" <<<"$release" || fail "$metainfo dates $release, the changelog $date"

for page in "$@"; do
    th=$(grep -m 1 '^\.TH ' "$page") || fail "$page has no .TH line"
    grep -q "\"Grundwacht $version\"" <<<"$th" || fail "$page names $th, the changelog $version"
done
echo "release $version of $date in the changelog, the metainfo and ${#@} manual pages"
