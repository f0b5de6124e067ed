#!/usr/bin/env bash
# The translations hold every text of the window program as gui/ has it now: lupdate, run
# on copies of gui/translations/*.ts, changes nothing. A text added or changed in gui/ and
# not yet in the translations would come in there as unfinished. lorvane_en.ts holds the
# plural forms of the English source texts only.
# Usage: translations_current_test.sh LUPDATE GUI-FOLDER
set -u
LUPDATE=$1 GUI=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$GUI"/translations/*.ts "$work"/
translations=()
for ts in "$work"/*.ts; do
  [ "$(basename "$ts")" = lorvane_en.ts ] || translations+=("$ts")
done
"$LUPDATE" -silent -I "$GUI" -locations none -no-obsolete -source-language en \
  "$GUI"/app "$GUI"/common "$GUI"/pages "$GUI"/splashpage -ts "${translations[@]}" || exit 1
# English, the source language, has only its plural forms.
"$LUPDATE" -silent -I "$GUI" -locations none -no-obsolete -source-language en -pluralonly \
  "$GUI"/app "$GUI"/common "$GUI"/pages "$GUI"/splashpage -ts "$work"/lorvane_en.ts || exit 1
failures=0
for ts in "$GUI"/translations/*.ts; do
  if diff -u "$ts" "$work/$(basename "$ts")"; then
    echo "ok: $(basename "$ts")"
  else
    echo "FAILED: $(basename "$ts") differs from the texts of gui/ (build the target" \
      "update_translations, then translate what it marks unfinished)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
