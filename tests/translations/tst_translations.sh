#!/bin/sh
# Every shipped translation holds every text of the sources, each one finished: lupdate brings
# a copy of it up to date with the sources, and no text of the copy may be left unfinished.
# Usage: tst_translations.sh LUPDATE SOURCE_DIR TRANSLATIONS_DIR
set -eu
lupdate=$1
sources=$2
translations=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$translations"/zentaporix_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # English holds only the plural forms.
    plurals=
    [ "$(basename "$ts")" = zentaporix_en.ts ] && plurals=-pluralonly
    "$lupdate" -silent $plurals "$sources" -ts "$copy" -no-obsolete -locations none
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished texts without a finished translation:" >&2
        grep -B1 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
        status=1
    fi
done
exit "$status"
