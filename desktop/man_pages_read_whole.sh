#!/usr/bin/env bash
# Checks that the manual pages read whole where readers meet them: the NAME line as the
# index keeps it for whatis and apropos, with the English one the package's own synopsis from
# debian/control, and the pages at 80 columns with no line that ends in a hyphen, where
# groff would have broken a name, an option or a variable; and each page with its own
# language's quotation marks, “…” in English and „…“ in German.
#   man_pages_read_whole.sh CONTROL ENGLISH_PAGE GERMAN_PAGE
set -euo pipefail
control=$1 english=$2 german=$3
fail() { echo "manual pages: $*" >&2; exit 1; }

indexed() { lexgrog "$1" | sed -n 's/^[^:]*: "grundwacht - \(.*\)"$/\1/p'; }
synopsis=$(sed -n 's/^Description: //p' "$control")
[ "$(indexed "$english")" = "$synopsis" ] ||
    fail "$english: the index reads \"$(indexed "$english")\", debian/control \"$synopsis\""
for page in "$english" "$german"; do
    name=$(indexed "$page")
    [ -n "$name" ] || fail "$page: the index finds no NAME line"
    [[ $name != *"  "* ]] || fail "$page: the index drops a character from \"$name\""
    echo "$page: whatis reads \"grundwacht - $name\""

    broken=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -nE -- '[-‐]$' || true)
    [ -z "$broken" ] || fail "$page breaks words at a hyphen at 80 columns:"$'\n'"$broken"
done
! grep -n -e '\\(Bq' -e '„' "$english" || fail "$english: German quotation marks"
! grep -n -e '\\(rq' -e '”' "$german" || fail "$german: English quotation marks"
echo "no line of either page ends in a hyphen at 80 columns; one kind of quotation marks each"
