#!/usr/bin/env bash
# End-to-end run of lorvane-cli on a store it has never seen: scan, ignore, clean, the
# automatic clean, and the exit statuses of its errors.
set -u
CLI=$1
T=$(mktemp -d)
trap 'chmod -R u+rwx "$T" 2>/dev/null; rm -rf "$T"' EXIT
export HOME=$T/home XDG_DATA_HOME=$T/home/data XDG_CONFIG_HOME=$T/home/config
unset WINEPREFIX  # no Wine prefix but the temporary home's
FP=$HOME/.macromedia/Flash_Player
SO="$FP/#SharedObjects/K3J9QW2Z"
SYS=$FP/macromedia.com/support/flashplayer/sys
DATA=$XDG_DATA_HOME/Quillory/Lorvane
STORE_TOP=$HOME/.macromedia OUTSIDE=$HOME/outside
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_common.sh"

make_store
out=$("$CLI" scan)
check "scan exits 0" [ $? -eq 0 ]
check "scan lists the news domain with 2000+100 bytes" grep -Eq '^www\.news\.example +[2-4] +2\.05 KB' <<<"$out"
check "scan lists localwithnet" grep -q '^localwithnet ' <<<"$out"
check "scan lists shop.example.org in lower case" grep -q '^shop\.example\.org ' <<<"$out"
check "scan counts files" grep -qx 'Flash Cookies: 7' <<<"$out"
check "scan counts domains" grep -Eqx 'Domain: [34]' <<<"$out"
# Rows in the order of their domain names, whatever order the walk found them in.
rows=$(sed -n '2,/^Flash Cookies:/p' <<<"$out" | sed '$d' | awk '{ print $1 }')
check "scan rows sorted by domain" [ "$rows" = "$(LC_ALL=C sort <<<"$rows")" ]
check "scan rows: more than one" [ "$(wc -l <<<"$rows")" -ge 3 ]

json=$("$CLI" scan --json --records)
check "json has stores" grep -q '"stores"' <<<"$json"
check "json names each store" grep -q '"name": "Flash Player"' <<<"$json"
check "json file_count" grep -q '"file_count": 7' <<<"$json"
check "json record of the link" grep -q '"path": ".*/escape"' <<<"$json"
check "json times in UTC with milliseconds" grep -Eq '"last_accessed": "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\.[0-9]{3}Z"' <<<"$json"
domains=$(sed -n '/"domains"/,/"records"/p' <<<"$json" | grep -o '"domain": "[^"]*"' | cut -d'"' -f4)
check "json domains sorted" [ "$domains" = "$(LC_ALL=C sort <<<"$domains")" ]
check "json domains: more than one" [ "$(wc -l <<<"$domains")" -ge 3 ]
check "json without records has no records" bash -c '! "$0" scan --json | grep -q "\"records\""' "$CLI"

check "ignore add" status_is 0 "$CLI" ignore add WWW.News.Example keep.test
check "ignore add again appends nothing" status_is 0 "$CLI" ignore add www.news.example
check "fci.lvn holds both with CR LF" [ "$(od -An -c "$DATA/fci.lvn" | tr -d ' \n')" = 'WWW.News.Example\r\nkeep.test\r\n' ]
check "ignore remove" status_is 0 "$CLI" ignore remove KEEP.TEST
check "ignore list" [ "$("$CLI" ignore list)" = "WWW.News.Example" ]
check "scan marks the ignored domain" grep -Eq '^www\.news\.example .* yes$' <<<"$("$CLI" scan)"

out=$("$CLI" clean 2>"$T/summary")
check "clean exits 0" [ $? -eq 0 ]
check "clean says what went on standard error" grep -Eqx \
  'Deleted [0-9]+ cookies of 2 domains \([0-9]+ bytes freed\); 1 domain kept; 0 files could not be deleted\.( They can be undone until .* \(lorvane-cli undo\)\.)?' "$T/summary"
# Standard error is a file here: no progress line, however long the work.
no_progress() { ! grep -q $'\r' "$1" && ! grep -qE 'Scanning:|Deleting:' "$1"; }
check "not a terminal: clean shows no progress line" no_progress "$T/summary"
"$CLI" scan >/dev/null 2>"$T/scan-err"
check "not a terminal: scan shows no progress line" no_progress "$T/scan-err"
deleted=$(grep -Eo '^Deleted [0-9]+' "$T/summary" | cut -d' ' -f2)
check "what went and what is left make the files scanned" \
  [ $((deleted + $(sed -n 's/^Flash Cookies: //p' <<<"$out"))) -eq 7 ]
check "clean keeps the ignored domain's files" [ -f "$SO/www.news.example/articles/player.swf/state.sol" ]
check "clean keeps the ignored settings file" [ -f "$SYS/#www.news.example/settings.sol" ]
check "clean deletes the others" [ ! -e "$SO/#localWithNet" ] && [ ! -e "$SO/Shop.Example.ORG" ]
check "clean deletes the link, not its target" [ -f "$HOME/outside/precious.sol" ]
check "clean reports what is left" grep -qx 'Flash Cookies: [34]' <<<"$out"

# A list that cannot be read stops the clean before anything is deleted.
make_store
rm -f "$DATA/fci.lvn"; mkdir -p "$DATA/fci.lvn"
"$CLI" clean >/dev/null 2>"$T/err"
check "unreadable ignore list: status 3" [ $? -eq 3 ]
check "unreadable ignore list: message names the file" grep -q 'fci.lvn' "$T/err"
check "unreadable ignore list: nothing deleted" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
check "unreadable ignore list: auto stops too" status_is 3 bash -c '
  printf "\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\x01\x01\0\0\0\0" > "$0/settings.lvn"; "$1" auto' "$DATA" "$CLI"
check "unreadable ignore list: auto deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
check "unreadable ignore list: auto did not record a clean" \
  [ "$(od -An -tx1 -j16 -N8 "$DATA/settings.lvn" | tr -d ' \n')" = 0000000000000000 ]
rmdir "$DATA/fci.lvn"
# A FIFO in its place is no file either, and is never waited on.
mkfifo "$DATA/fci.lvn"
timeout 60 "$CLI" ignore list >/dev/null 2>"$T/err"
check "FIFO ignore list: status 3 without waiting" [ $? -eq 3 ]
check "FIFO ignore list: not a regular file" grep -q 'fci.lvn: not a regular file' "$T/err"
rm -f "$DATA/fci.lvn"

# Automatic clean: off or not due changes nothing; on and due cleans and records the time.
rm -f "$DATA/settings.lvn"
check "auto with defaults (off)" status_is 0 "$CLI" auto
check "auto off wrote no settings" [ ! -e "$DATA/settings.lvn" ]
check "auto off deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
# On, daily, last clean far in the future: not due.
printf '\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x6a\xf8\x40\0\x01\x01\x01\0\0\0\0' > "$DATA/settings.lvn"
before=$(od -An -tx1 "$DATA/settings.lvn")
check "auto not due" status_is 0 "$CLI" auto
check "auto not due left the settings" [ "$(od -An -tx1 "$DATA/settings.lvn")" = "$before" ]
check "auto not due deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
"$CLI" ignore add shop.example.org >/dev/null
printf '\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\x01\x01\x01\0\0\0\0' > "$DATA/settings.lvn"
check "auto due" status_is 0 "$CLI" auto
check "auto due deleted the cookies" [ ! -e "$SO/#localWithNet" ]
check "auto due kept the ignored domain" [ -f "$SO/Shop.Example.ORG/x.swf/cart.sol" ]
check "auto due recorded the clean" [ "$(od -An -tx1 -j16 -N8 "$DATA/settings.lvn" | tr -d ' \n')" != 0000000000000000 ]

# schedule: the log-on entry and the setting switched together; auto cleans once the
# interval has passed since the last clean.
ENTRY=$XDG_CONFIG_HOME/autostart/LorvaneSheduler.desktop
make_store
rm -f "$DATA/settings.lvn"
check "schedule when never set" grep -qx 'Automatic cleaning: off' <("$CLI" schedule)
check "schedule only reads" [ ! -e "$DATA/settings.lvn" ]
check "schedule on weekly" status_is 0 "$CLI" schedule on weekly
check "schedule on wrote the log-on entry of lorvane-cli auto" grep -q '^Exec=".*/lorvane-cli" auto$' "$ENTRY"
shown=$("$CLI" schedule)
check "schedule shows on" grep -qx 'Automatic cleaning: on' <<<"$shown"
check "schedule shows weekly" grep -qx 'Interval: weekly' <<<"$shown"
check "schedule on set the setting" [ "$(od -An -tx1 -j24 -N2 "$DATA/settings.lvn" | tr -d ' \n')" = 0101 ]
# The last automatic clean on 2009-07-06 (day 40000), long before the week ran out.
printf '\0\0\0\0\0\x88\xe3\x40' | dd of="$DATA/settings.lvn" bs=1 seek=16 conv=notrunc status=none
check "schedule shows the old clean" grep -qx 'Last automatic clean: 2009-07-06 00:00:00' <("$CLI" schedule)
check "auto after the interval" status_is 0 "$CLI" auto
check "auto after the interval cleaned" [ ! -e "$SO/#localWithNet" ]
check "auto after the interval kept the ignored domain" [ -f "$SO/Shop.Example.ORG/x.swf/cart.sol" ]
make_store
check "auto again within the week" status_is 0 "$CLI" auto
check "auto within the week deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
check "schedule shows the next clean" grep -q '^Next clean: at the first log-on after ' <("$CLI" schedule)
check "schedule on with a bad interval" status_is 2 "$CLI" schedule on hourly
check "schedule on monthly" status_is 0 "$CLI" schedule on monthly
check "monthly is saved" grep -qx 'Interval: monthly' <("$CLI" schedule)
# The log-on entry is the truth: removed behind the program's back, schedule says off and
# how to set it again, and schedule on writes it again.
rm "$ENTRY"
shown=$("$CLI" schedule)
check "entry removed: schedule shows off" grep -qx 'Automatic cleaning: off' <<<"$shown"
check "entry removed: schedule says so" grep -q '^The log-on entry is missing.*schedule on sets it again$' <<<"$shown"
check "entry removed: no next clean" bash -c '! grep -q "^Next clean" <<<"$0"' "$shown"
check "entry removed: schedule on sets it again" status_is 0 "$CLI" schedule on
check "entry removed: the entry is back" [ -f "$ENTRY" ]
check "entry set again: schedule shows on" grep -qx 'Automatic cleaning: on' <("$CLI" schedule)
check "schedule off" status_is 0 "$CLI" schedule off
check "schedule off removed the log-on entry" [ ! -e "$ENTRY" ]
check "schedule shows off" grep -qx 'Automatic cleaning: off' <("$CLI" schedule)
# Beside the window program the entry starts it instead.
mkdir -p "$T/bin" && cp "$CLI" "$T/bin/lorvane-cli" && printf '#!/bin/sh\n' > "$T/bin/lorvane"
check "schedule on beside the window program" status_is 0 "$T/bin/lorvane-cli" schedule on
check "the log-on entry starts the window program" grep -qx "Exec=\"$T/bin/lorvane\" a" "$ENTRY"
"$CLI" schedule off >/dev/null

# Usage, version and data-file errors.
check "no command is a usage error" status_is 2 "$CLI"
check "unknown command is a usage error" status_is 2 "$CLI" frobnicate
# Every error names the program first; an unknown command is named.
while IFS='|' read -r words said; do
  # shellcheck disable=SC2086
  "$CLI" $words >/dev/null 2>"$T/err"
  check "usage error of '$words': status 2" [ $? -eq 2 ]
  check "usage error of '$words': says '$said'" grep -qF -- "lorvane-cli: $said" "$T/err"
  check "usage error of '$words': the message starts with lorvane-cli:" \
    bash -c '[ "$(head -n 1 "$0" | cut -c1-12)" = "lorvane-cli:" ]' "$T/err"
done <<'CASES'
bogus|unknown command: bogus
bogus --json|unknown command: bogus
ignore bogus|unknown command: ignore bogus
schedule bogus|unknown command: schedule bogus
|A subcommand is required
scan --bogus|The following argument was not expected: --bogus
scan --records|--records goes with --json
schedule on hourly|FREQUENCY: hourly not in
CASES
check "ignore add without a domain" status_is 2 "$CLI" ignore add
check "records without json" status_is 2 "$CLI" scan --records
check "help" status_is 0 "$CLI" --help
check "version" [ "$("$CLI" --version)" = "2.0" ]
check "ignore clear" status_is 0 "$CLI" ignore clear
check "ignore clear deleted fci.lvn" [ ! -e "$DATA/fci.lvn" ]
check "ignore clear without a file" status_is 0 "$CLI" ignore clear
mkdir -p "$T/blocker"; rm -rf "$XDG_DATA_HOME"; printf x > "$XDG_DATA_HOME"
"$CLI" ignore add a.com >/dev/null 2>"$T/err"
check "unwritable data folder: status 3" [ $? -eq 3 ]
check "unwritable data folder: message names the file" grep -q 'fci.lvn' "$T/err"

# Names that are not UTF-8 are walked, shown with replacement characters and deleted.
rm -f "$XDG_DATA_HOME"
make_store
mkdir -p "$SO/bad$(printf '\xff')site/m.swf"; printf q > "$SO/bad$(printf '\xff')site/m.swf/q.sol"
check "odd name shown with a replacement character" grep -q $'^bad\xef\xbf\xbdsite ' <<<"$("$CLI" scan)"
check "odd name in valid JSON text" grep -q $'"bad\xef\xbf\xbdsite"' <<<"$("$CLI" scan --json)"
# A name with the characters JSON escapes: written as the JSON library writes it, in the
# row layout of a dump with indent 2 (the times left out).
odd="$SO/q\"b\\c$(printf '\001')d$(printf '\t')e$(printf '\377')f$(printf '\037')"
mkdir -p "$odd/m.swf"; printf q > "$odd/m.swf/q.sol"
row=$("$CLI" scan --json | sed 's/"[0-9-]*T[0-9:.]*Z"/"T"/g' | grep -B1 -A9 -F '"domain": "q\"b')
check "escaped name, row as a dump writes it" [ "$row" = "$(printf '%s\n' '    {' \
  '      "domain": "q\"b\\c\u0001d\te'$'\xef\xbf\xbd''f\u001f",' '      "cookies": 1,' \
  '      "size": 1,' '      "first_created": "T",' '      "last_accessed": "T",' \
  '      "ignored": false,' '      "stores": [' '        "Flash Player"' '      ]' '    },')" ]
"$CLI" clean >/dev/null
check "odd name deleted" [ ! -e "$SO/bad$(printf '\xff')site" ]

# A file that cannot be deleted gives status 1 and stays listed.
make_store
chmod a-w "$SO/#localWithNet/app.swf/local.sol"
check "undeletable file: status 1" status_is 1 "$CLI" clean
check "undeletable file stays" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
# The files that stay are named with why on standard error: the first ten, then how many more.
make_store
for i in $(seq -w 1 12); do printf 'r' > "$SO/#localWithNet/app.swf/kept$i.sol"; done
chmod a-w "$SO/#localWithNet/app.swf/"*.sol
err=$("$CLI" clean 2>&1 >/dev/null)
check "13 undeletable files counted" grep -qx 'lorvane-cli: 13 file(s) could not be deleted:' <<<"$err"
check "the first is named with why" grep -qx "  $SO/#localWithNet/app.swf/kept01.sol: read-only" <<<"$err"
check "ten are named" [ "$(grep -c ': read-only$' <<<"$err")" -eq 10 ]
check "the rest are counted" grep -qx '  and 3 more' <<<"$err"
check "the eleventh is not named" bash -c '! grep -q kept11 <<<"$0"' "$err"
check "the summary counts the files not deleted" grep -q '; 13 files could not be deleted\.' <<<"$err"
chmod -R u+w "$SO"

# Two writers at once lose nothing; a name the file cannot hold is refused, nothing saved.
"$CLI" ignore clear
for i in $(seq 1 20); do "$CLI" ignore add "one$i.example"; done &
for i in $(seq 1 20); do "$CLI" ignore add "two$i.example"; done &
wait
check "concurrent adds keep every name" [ "$("$CLI" ignore list | wc -l)" -eq 40 ]
before=$(od -An -tx1 "$DATA/fci.lvn")
check "a name with a byte-order mark is refused" status_is 2 "$CLI" ignore add $'\xff\xfeweird.com' keep.org
check "a name with a line break is refused" status_is 2 "$CLI" ignore add $'two\nlines.com'
check "nothing saved by a refused add" [ "$(od -An -tx1 "$DATA/fci.lvn")" = "$before" ]
# A web address, a path, a port or a blank inside is no domain: refused with a hint,
# nothing saved; blanks around a name go.
for name in 'https://www.example.com/' 'www.example.com/page' 'www.example.com:8080' \
            'www example.com' '   ' $'\t'; do
  "$CLI" ignore add keep.org "$name" >/dev/null 2>"$T/err"
  check "refused '$name': status 2" [ $? -eq 2 ]
  check "refused '$name': the hint" grep -q '^lorvane-cli: not a domain name: .*; give the domain: www\.example\.com$' "$T/err"
done
check "nothing saved by a refused address" [ "$(od -An -tx1 "$DATA/fci.lvn")" = "$before" ]
check "blanks around a name go" status_is 0 "$CLI" ignore add '  trimmed.example ' $'\ttabbed.example'
check "the trimmed names are listed as such" \
  [ "$("$CLI" ignore list | tail -n 2 | paste -sd ' ')" = "trimmed.example tabbed.example" ]

# show: what cookies hold, read only. The files are the reader's fuzz seeds.
SEEDS=$(cd "$(dirname "$0")/../fuzz/corpus/fuzz_sol_reader" && pwd)
for shape in amf0-game-save amf0-tracker-id amf0-settings amf3-game-save amf0-switch-to-amf3; do
  check "show --file $shape: status 0" status_is 0 "$CLI" show --file "$SEEDS/$shape"
done
out=$("$CLI" show --file "$SEEDS/amf0-game-save")
check "show prints the file, its name and encoding" [ "$(head -2 <<<"$out")" = "$SEEDS/amf0-game-save
  shared object \"savegame\", AMF0" ]
check "show indents nested values" grep -qx '      0: string = sword' <<<"$out"
check "show gives a typed object's class" grep -qx '  hero: typed-object Hero' <<<"$out"
check "show gives dates in UTC" grep -qx '  saved: date = 2011-06-01T12:00:00.000Z' <<<"$out"
check "show: the tracker's identifier" grep -qx '  id: string = 5f3c9a7e-1b2d-4c8e-9f00-aa12bc34de56' <<<"$("$CLI" show --file "$SEEDS/amf0-tracker-id")"
check "show: Flash Player's settings" grep -qx '  defaultklimit: number = 100' <<<"$("$CLI" show --file "$SEEDS/amf0-settings")"
json=$("$CLI" show --file "$SEEDS/amf3-every-type" --json)
check "show: an externalizable object is status 4" [ $? -eq 4 ]
check "show --json: every AMF3 type read before it" [ "$(grep -c '"type": ' <<<"$json")" -ge 35 ]
check "show --json: the error says where and why" grep -q '"error": "at byte [0-9]*: an object of class \\"flex.ArrayCollection\\"' <<<"$json"
check "show --json: file, name and encoding" grep -q '"encoding": "AMF3"' <<<"$json"
head -c 100 "$SEEDS/amf0-game-save" > "$T/cut.sol"
out=$("$CLI" show --file "$T/cut.sol")
check "show: a truncated file is status 4" [ $? -eq 4 ]
check "show: a truncated file keeps what came before" grep -qx '    name: string = Ann' <<<"$out"
check "show: a truncated file says where" grep -q '^  ! malformed, at byte [0-9]*: ' <<<"$out"
check "show: a truncated file says so on standard error too" grep -q "^lorvane-cli: show: $T/cut.sol: malformed, at byte [0-9]*: " <<<"$("$CLI" show --file "$T/cut.sol" 2>&1 >/dev/null)"
check "show: a missing file is status 3" status_is 3 "$CLI" show --file "$T/none.sol"
out=$("$CLI" show --file "$T/none.sol" 2>"$T/err")
check "show: a missing file: nothing on standard output" [ -z "$out" ]
check "show: a missing file: the error on standard error" grep -q "^lorvane-cli: show: $T/none.sol: cannot be read: " "$T/err"
mkfifo "$T/fifo.sol"
check "show: a FIFO is status 3 without waiting" status_is 3 timeout 60 "$CLI" show --file "$T/fifo.sol"
check "show: neither domain nor file" status_is 2 "$CLI" show
check "show: both domain and file" status_is 2 "$CLI" show a.com --file "$T/cut.sol"
make_store
mkdir -p "$SO/games.example/g.swf"
cp "$SEEDS/amf0-game-save" "$SO/games.example/g.swf/save.sol"
cp "$SEEDS/amf3-game-save" "$SO/games.example/g.swf/progress.sol"
cp "$SEEDS/amf3-game-save" "$SO/games.example/g.swf/notes.txt"
before=$(cd "$SO" && find . -type f -exec md5sum {} + | sort)
out=$("$CLI" show GAMES.example)
check "show DOMAIN: status 0" [ $? -eq 0 ]
check "show DOMAIN: both .sol files, nothing else" [ "$(grep -c "^$SO/games.example/g.swf/" <<<"$out")" -eq 2 ]
json=$("$CLI" show games.example --json)
check "show DOMAIN --json lists the files" [ "$(grep -c '"file": ' <<<"$json")" -eq 2 ]
check "show DOMAIN: a malformed file is status 4" status_is 4 "$CLI" show www.news.example
check "show DOMAIN: an unknown domain is status 6" status_is 6 "$CLI" show nothing.example
check "show DOMAIN: an unknown domain is said on standard error" \
  grep -q 'no Flash cookie files of nothing.example' <<<"$("$CLI" show nothing.example 2>&1 >/dev/null)"
check "show DOMAIN: nothing on standard output for an unknown domain" [ -z "$("$CLI" show nothing.example 2>/dev/null)" ]
check "show DOMAIN --json: each file's store" [ "$(grep -c '"store": "Flash Player"' <<<"$json")" -eq 2 ]
check "show changes no file" [ "$(cd "$SO" && find . -type f -exec md5sum {} + | sort)" = "$before" ]
ln -s "$SEEDS/amf0-game-save" "$SO/games.example/g.swf/linked.sol"
out=$("$CLI" show games.example)
check "show DOMAIN: a .sol link is status 3" [ $? -eq 3 ]
check "show DOMAIN: a .sol link is not read through" grep -qx '  ! cannot be read: a link, not read' <<<"$out"
check "show DOMAIN: the other files are still shown" [ "$(grep -c "^$SO/games.example/g.swf/" <<<"$out")" -eq 3 ]
rm "$SO/games.example/g.swf/linked.sol"

# A Flash cookie from its body: name, encoding (0 or 3) and the bytes after the header.
sol() {
  local name=$1 encoding=$2 body=$3 rest
  rest="TCSO\x00\x04\x00\x00\x00\x00\x00\x$(printf %02x ${#name})$name\x00\x00\x00\x0$encoding$body"
  local size
  size=$(printf "$rest" | wc -c)
  printf "\x00\xBF\x00\x00\x$(printf %02x $((size >> 8)))\x$(printf %02x $((size & 255)))$rest"
}
# A text of two lines, NaN, true, null and 3.125; then two bytes past the header's end.
{ sol so 0 '\x00\x01t\x02\x00\x03a\nb\x00\x00\x01n\x00\x7F\xF8\x00\x00\x00\x00\x00\x00\x00\x00\x01b\x01\x01\x00\x00\x01z\x05\x00\x00\x01i\x00\x40\x09\x00\x00\x00\x00\x00\x00\x00'; printf xy; } > "$T/types.sol"
out=$("$CLI" show --file "$T/types.sol")
check "show: trailing bytes are status 0" [ $? -eq 0 ]
check "show: a line break in a value is \\n" grep -qx '  t: string = a\\nb' <<<"$out"
check "show: NaN" grep -qx '  n: number = NaN' <<<"$out"
check "show: trailing bytes are a note" grep -qx '  note: 2 bytes follow the end its header gives, not read' <<<"$out"
json=$("$CLI" show --file "$T/types.sol" --json)
check "show --json: a number is a number" grep -q '"value": 3.125$' <<<"$json"
check "show --json: a boolean is a boolean" grep -q '"value": true$' <<<"$json"
check "show --json: null is null" grep -q '"value": null$' <<<"$json"
check "show --json: NaN is a string" grep -q '"value": "NaN"$' <<<"$json"
check "show --json: a line break is JSON's" grep -q '"value": "a\\nb"$' <<<"$json"
check "show --json: the status" grep -q '"status": "complete"' <<<"$json"
check "show --json: the note" grep -q '"notes": \[' <<<"$json"
check "show --json: valid JSON" python3 -c 'import json, sys; json.load(sys.stdin)' <<<"$json"
sol so 3 '\x03b\x0C\x0BHi!\n\x01\x00' > "$T/bytes.sol"
check "show --json: a byte array in full, base64" grep -q '"value": "SGkhCgE="' <<<"$("$CLI" show --file "$T/bytes.sol" --json)"
check "show: a byte array in hex and ASCII" grep -qx '  b: byte-array = 48 69 21 0a 01 (5 bytes) "Hi!.."' <<<"$("$CLI" show --file "$T/bytes.sol")"
long=$(printf 'a%.0s' $(seq 5000))
sol so 0 "\\x00\\x01s\\x0C\\x00\\x00\\x13\\x88$long\\x00" > "$T/long.sol"
check "show: a long text is cut in the tree, with its length" \
  grep -q '^  s: long-string = a* '$'\xe2\x80\xa6'' (5000 bytes)$' <<<"$("$CLI" show --file "$T/long.sol")"
check "show --json: a long text in full" grep -q "\"value\": \"$long\"" <<<"$("$CLI" show --file "$T/long.sol" --json)"
# Objects nested one deeper than the reader follows.
deep=""; for _ in $(seq 65); do deep="$deep\x03\x00\x01o"; done
deep="$deep\x05"; for _ in $(seq 65); do deep="$deep\x00\x00\x09"; done
sol so 0 "\x00\x01v$deep\x00" > "$T/deep.sol"
out=$("$CLI" show --file "$T/deep.sol")
check "show: a limit of the reader is status 5" [ $? -eq 5 ]
check "show: a limit is named as a limit" grep -q '^  ! stopped at a limit of the reader, at byte [0-9]*: values nested more than 64 deep' <<<"$out"
check "show --json: a limit is a limit" grep -q '"limit": "at byte' <<<"$("$CLI" show --file "$T/deep.sol" --json)"
dd if=/dev/null of="$T/huge.sol" bs=1 seek=10G 2>/dev/null
check "show: a 10 GB file is refused by the reader's own limit" \
  grep -qx "lorvane-cli: show: $T/huge.sol: cannot be read: larger than 1 MiB, the most the contents reader reads; not read" <<<"$("$CLI" show --file "$T/huge.sol" 2>&1)"

# Other programs' stores: a browser profile, Ruffle and a Wine prefix beside the plug-in's.
make_store
CHROME="$XDG_CONFIG_HOME/google-chrome/Profile 2/Pepper Data/Shockwave Flash"
RUFFLE=$XDG_DATA_HOME/ruffle/SharedObjects
WINEFP="$HOME/.wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player"
mkdir -p "$CHROME/WritableRoot/#SharedObjects/Q1/www.news.example" "$CHROME/System" \
         "$RUFFLE/localhost/games" "$WINEFP/#SharedObjects/W1/wine.example"
printf 'c' > "$CHROME/WritableRoot/#SharedObjects/Q1/www.news.example/c.sol"
printf 'cfg' > "$CHROME/System/mms.cfg"
printf 'r' > "$RUFFLE/localhost/games/save.sol"
printf 'w' > "$WINEFP/#SharedObjects/W1/wine.example/w.sol"
out=$("$CLI" scan)
check "without the setting only Flash Player's stores" grep -qx 'Flash Cookies: 7' <<<"$out"
check "without the setting no stores column" bash -c '! grep -q Stores <<<"$0"' "$out"
out=$("$CLI" scan --stores=all)
check "--stores=all counts every store's files" grep -qx 'Flash Cookies: 10' <<<"$out"
check "--stores=all: a domain of two stores is one row naming both" \
  grep -Eq '^www\.news\.example .* Flash Player, Chrome \(Profile 2\) +no$' <<<"$out"
check "--stores=all: Ruffle's localhost" grep -Eq '^localhost .* Ruffle +no$' <<<"$out"
check "--stores=all: Flash Player in Wine" grep -Eq '^wine\.example .* Wine \(~/\.wine\) +no$' <<<"$out"
check "--stores=default overrides nothing" grep -qx 'Flash Cookies: 7' <<<"$("$CLI" scan --stores=default)"
json=$("$CLI" scan --stores=all --json --records)
check "json: each domain's stores" grep -q '"Chrome (Profile 2)"' <<<"$json"
# Without --records the walk keeps no records: the rows and counts must be the same.
check "json without --records: the same rows and counts" \
  [ "$("$CLI" scan --stores=all --json)" = "${json%%,$'\n'  \"records\": \[*}"$'\n}' ]
check "show: without the setting another store's domain is unknown" status_is 6 "$CLI" show localhost
out=$("$CLI" show --stores=all localhost)
check "show --stores=all: Ruffle's file, named with its store" grep -qx '  store: Ruffle' <<<"$out"
check "show --stores=all: Ruffle's path" grep -qx "$RUFFLE/localhost/games/save.sol" <<<"$out"
check "json: each record's store" grep -q '"store": "Ruffle"' <<<"$json"
check "--stores takes default or all only" status_is 2 "$CLI" scan --stores=some
out=$("$CLI" stores)
check "stores: the browser profile's store, existing, 1 file" \
  grep -Eq '^Chrome \(Profile 2\) +yes +1 +.*/Profile 2/Pepper Data/Shockwave Flash/WritableRoot/#SharedObjects$' <<<"$out"
check "stores: the browser profile's missing settings store" \
  grep -Eq '^Chrome \(Profile 2\) +no +0 +.*/flashplayer/sys$' <<<"$out"
check "stores: both Wine spellings" [ "$(grep -c '^Wine (~/.wine) ' <<<"$out")" -eq 4 ]
# The setting (byte 28 of the settings file) is what scan goes by without --stores.
mkdir -p "$DATA"
printf '\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\0\x01\x01\x01\0\0\0' > "$DATA/settings.lvn"
check "the setting on: scan walks every store" grep -qx 'Flash Cookies: 10' <<<"$("$CLI" scan)"
check "the setting on: show finds another store's domain" grep -qx '  store: Ruffle' <<<"$("$CLI" show localhost)"
check "the setting on, --stores=default: Flash Player's alone" \
  grep -qx 'Flash Cookies: 7' <<<"$("$CLI" scan --stores=default)"
rm "$DATA/settings.lvn"
"$CLI" ignore add www.news.example >/dev/null
"$CLI" clean --stores=all >/dev/null
check "clean --stores=all keeps the ignored domain in the browser" \
  [ -f "$CHROME/WritableRoot/#SharedObjects/Q1/www.news.example/c.sol" ]
check "clean --stores=all empties Ruffle but keeps its root" \
  bash -c '[ -d "$0" ] && [ -z "$(ls -A "$0")" ]' "$RUFFLE"
check "clean --stores=all removes Wine's store with its root" [ ! -e "$WINEFP/#SharedObjects" ]
check "clean leaves mms.cfg" [ -f "$CHROME/System/mms.cfg" ]
"$CLI" ignore clear

# Under a low file-descriptor limit a deep site cannot be walked to its end: the folders
# that could not be opened are named, and the status says that not everything was done.
# Not in a sanitizer build: with the descriptors used up, the undefined-behaviour
# sanitizer cannot open the pipe its type checks need, and reports a fault that is not
# there.
if [ "${LORVANE_TEST_SANITIZED:-0}" = 1 ]; then
  echo "few descriptors: left out in a sanitizer build"
else
make_store
deep="$SO/deep.example"
mkdir -p "$deep/$(printf 'd/%.0s' $(seq 40))"
printf 'x' > "$deep/$(printf 'd/%.0s' $(seq 40))c.sol"
out=$(ulimit -n 24; "$CLI" scan 2>"$T/err")
check "few descriptors: scan exits 1" [ $? -eq 1 ]
check "few descriptors: the report names the unreadable folder" grep -q '^  .*/deep.example/d/' <<<"$out"
check "few descriptors: the message says so" grep -q 'folder(s) could not be read' "$T/err"
check "few descriptors: clean exits 1" status_is 1 bash -c 'ulimit -n 24; "$0" clean' "$CLI"
check "few descriptors: the deep cookie is still there" [ -f "$deep/$(printf 'd/%.0s' $(seq 40))c.sol" ]
check "enough descriptors: clean exits 0 and takes it" status_is 0 "$CLI" clean
check "enough descriptors: the deep site is gone" [ ! -e "$deep" ]
fi

# Back up, clean, restore: every file back byte for byte with its modification time; the
# archive is an ordinary zip; a hostile archive is refused with nothing written.
make_store
touch -d '2021-03-04 05:06:07.1234567' "$SO/www.news.example/articles/player.swf/state.sol"
out=$("$CLI" backup www.news.example --to "$T/news.zip" 2>"$T/err")
check "backup exits 0" [ $? -eq 0 ]
check "backup names the settings store's file" grep -q '^Flash Player - settings/#www.news.example/settings.sol$' <<<"$out"
# The settings store's own settings.sol goes with the domain the scan gives it.
check "backup counts the files" grep -qx "Backed up: 4 files to $T/news.zip" <<<"$out"
check "backup: the manifest comes first" [ "$(unzip -Z1 "$T/news.zip" | head -1)" = lorvane-backup.json ]
check "backup: any unzip reads it" bash -c 'unzip -tq "$0" >/dev/null' "$T/news.zip"
cp "$SO/www.news.example/articles/player.swf/state.sol" "$T/state.before"
stamp=$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")
check "backup of an unknown domain: status 6" status_is 6 "$CLI" backup nothing.example --to "$T/none.zip"
check "backup of an unknown domain writes nothing" [ ! -e "$T/none.zip" ]
status=0; out=$("$CLI" backup www.news.example nothing.example --to "$T/part.zip" 2>"$T/err") || status=$?
check "backup with one unknown domain: status 6" [ "$status" -eq 6 ]
check "backup with one unknown domain: names it" grep -qx 'lorvane-cli: backup: no cookie file of nothing.example in the stores scanned' "$T/err"
check "backup with one unknown domain: the other's files written" grep -qx "Backed up: 4 files to $T/part.zip" <<<"$out"
check "backup without --to: usage" status_is 2 "$CLI" backup www.news.example
"$CLI" clean >/dev/null
check "clean took the domain" [ ! -e "$SO/www.news.example" ]
out=$("$CLI" restore --dry-run "$T/news.zip")
check "restore --dry-run exits 0 and says where" grep -q "^would restore: $SO/www.news.example/articles/player.swf/state.sol$" <<<"$out"
check "restore --dry-run writes nothing" [ ! -e "$SO/www.news.example" ]
out=$("$CLI" restore "$T/news.zip")
check "restore exits 0" [ $? -eq 0 ]
check "restore counts" grep -qx 'Restored: 4 of 4 files' <<<"$out"
check "restore gives the bytes back" cmp -s "$T/state.before" "$SO/www.news.example/articles/player.swf/state.sol"
check "restore gives the time back" [ "$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")" = "$stamp" ]
check "restore gives the settings store's file back" [ "$(cat "$SYS/#www.news.example/settings.sol")" = z ]
out=$("$CLI" restore "$T/news.zip")
check "restore keeps existing files" grep -qx 'Restored: 0 of 4 files' <<<"$out"
check "restore --overwrite replaces them" grep -qx 'Restored: 4 of 4 files' <<<"$("$CLI" restore --overwrite "$T/news.zip")"
touch -d '2030-01-01' "$SYS/#www.news.example/settings.sol"
check "restore --overwrite keeps a newer file" grep -q '^kept (newer' <<<"$("$CLI" restore --overwrite "$T/news.zip")"
check "restore --overwrite-newer replaces it" grep -qx 'Restored: 4 of 4 files' <<<"$("$CLI" restore --overwrite-newer "$T/news.zip")"
python3 - "$T/evil.zip" "$OUTSIDE" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    name = 'Flash Player - shared objects/../../../../outside/evil.sol'
    z.writestr('lorvane-backup.json', '{"format": 1, "program_version": "2.0", "written": "2024-01-01T00:00:00.0000000Z", "files": [{"store": "Flash Player - shared objects", "kind": "shared-objects", "domain": "x", "path": "../../../../outside/evil.sol", "size": 1, "modified": "2024-01-01T00:00:00.0000000Z", "accessed": "2024-01-01T00:00:00.0000000Z", "created": "2024-01-01T00:00:00.0000000Z", "sha256": "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881"}]}')
    z.writestr(name, 'x')
PY
"$CLI" restore --overwrite "$T/evil.zip" >/dev/null 2>"$T/err"
check "hostile archive: status 8" [ $? -eq 8 ]
check "hostile archive: the message says why" grep -q 'restore: .*evil.sol.*"\.\."' "$T/err"
check "hostile archive: nothing outside" [ ! -e "$OUTSIDE/evil.sol" ]
printf 'not a zip' > "$T/junk.zip"
check "not a zip: status 8" status_is 8 "$CLI" restore "$T/junk.zip"
check "missing archive: status 8" status_is 8 "$CLI" restore "$T/missing.zip"
# A file of a kind of store this system lacks is named as the backup has it.
python3 - "$T/kind.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('lorvane-backup.json', '{"format": 1, "program_version": "2.0", "written": "2024-01-01T00:00:00.0000000Z", "files": [{"store": "Elsewhere", "kind": "nonsense", "domain": "x", "path": "x/k.sol", "size": 1, "modified": "2024-01-01T00:00:00.0000000Z", "accessed": "2024-01-01T00:00:00.0000000Z", "created": "2024-01-01T00:00:00.0000000Z", "sha256": "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881"}]}')
    z.writestr('Elsewhere/x/k.sol', 'x')
PY
out=$("$CLI" restore "$T/kind.zip" 2>/dev/null)
check "no store of its kind: status 8" [ $? -eq 8 ]
check "no store of its kind: the file is named" grep -qx 'refused: Elsewhere/x/k.sol (no store of its kind (nonsense) on this system)' <<<"$out"

# backup --to never puts the archive in the place of what is not a regular file.
mkfifo "$T/fifo.zip"
check "backup --to a FIFO: status 8" status_is 8 timeout 60 "$CLI" backup www.news.example --to "$T/fifo.zip"
check "backup --to a FIFO: it stays a FIFO" [ -p "$T/fifo.zip" ]
mkdir "$T/folder.zip"
check "backup --to a folder: status 8" status_is 8 "$CLI" backup www.news.example --to "$T/folder.zip"
if [ "$(id -u)" = 0 ] && mknod "$T/null" c 1 3 2>/dev/null; then
  check "backup --to a device as root: status 8" status_is 8 "$CLI" backup www.news.example --to "$T/null"
  check "backup --to a device as root: it stays a device" [ -c "$T/null" ]
fi

# edit: one value of a save changed, the original kept; a refusal writes nothing.
SAVES=$(dirname "${BASH_SOURCE[0]}")/../fuzz/corpus/fuzz_sol_reader
cp "$SAVES/amf0-game-save" "$T/game.sol" && chmod 640 "$T/game.sol"
out=$("$CLI" edit --dry-run "$T/game.sol" /hero/name Bob)
check "edit --dry-run shows the change" grep -qx '/hero/name: Ann -> Bob' <<<"$out"
check "edit --dry-run writes nothing" cmp -s "$SAVES/amf0-game-save" "$T/game.sol"
out=$("$CLI" edit "$T/game.sol" /hero/name Bob)
check "edit exits 0" [ $? -eq 0 ]
check "edit says where the original is" grep -q "the original is kept in $DATA/save-backups/game.sol\..*\.zip$" <<<"$out"
check "edit changes the value" grep -q '"value": "Bob"' <<<"$("$CLI" show --json --file "$T/game.sol")"
check "edit changes only the value's bytes" [ "$(cmp -l "$SAVES/amf0-game-save" "$T/game.sol" | wc -l)" -eq 3 ]
check "edit keeps the mode" [ "$(stat -c %a "$T/game.sol")" = 640 ]
cp "$T/game.sol" "$T/game.before"
"$CLI" edit "$T/game.sol" /level twelve >/dev/null 2>"$T/err"
check "edit: a value not of its type is status 2" [ $? -eq 2 ]
check "edit: the message says why" grep -q '"twelve" is not a number' "$T/err"
check "edit: the type stays, the message says so" grep -q "changing a value's type" "$T/err"
check "edit: an object is not changed" status_is 2 "$CLI" edit "$T/game.sol" /hero 1
check "edit: a pointer naming nothing is status 2" status_is 2 "$CLI" edit "$T/game.sol" /nothing 1
cp "$SAVES/amf3-every-type" "$T/ext.sol"
"$CLI" edit "$T/ext.sol" /i 1 >/dev/null 2>"$T/err"
check "edit: a file not read in full is status 4" [ $? -eq 4 ]
check "edit: names the unknown class" grep -q 'class "flex.ArrayCollection"' "$T/err"
check "edit: refusals write nothing" cmp -s "$T/game.before" "$T/game.sol"
check "edit: refusals write nothing (not read in full)" cmp -s "$SAVES/amf3-every-type" "$T/ext.sol"
# Copy to Ruffle: the saves land at Ruffle's keys with their times; the sources stay; a
# second run replaces nothing and says so; a name Ruffle refuses is named.
make_store
rm -rf "$XDG_DATA_HOME/ruffle"
mkdir -p "$SO/www.news.example/My Games/run.swf"
printf 'r' > "$SO/www.news.example/My Games/run.swf/slot 1.sol"
printf 'g' > "$SO/www.news.example/My Games/run.swf/game.sol"
touch -d '2021-03-04 05:06:07.1234567' "$SO/www.news.example/articles/player.swf/state.sol"
out=$("$CLI" copy-to-ruffle www.news.example localwithnet --dry-run)
check "copy-to-ruffle --dry-run: status 1 for the refused save" [ $? -eq 1 ]
check "copy-to-ruffle --dry-run says where" grep -qxF "would copy: $SO/www.news.example/My Games/run.swf/game.sol -> $RUFFLE/www.news.example/My%20Games/run.swf/game.sol" <<<"$out"
check "copy-to-ruffle --dry-run writes nothing" [ ! -e "$XDG_DATA_HOME/ruffle" ]
out=$("$CLI" copy-to-ruffle www.news.example localwithnet)
check "copy-to-ruffle counts" grep -qx "Copied: 4 of 5 saves to $RUFFLE" <<<"$out"
check "copy-to-ruffle names the refused save" grep -q '^refused: .*slot 1.sol: .*holds a space' <<<"$out"
check "copy-to-ruffle: the local game's save under localhost" [ "$(cat "$RUFFLE/localhost/app.swf/local.sol")" = x ]
check "copy-to-ruffle: byte for byte" cmp -s "$SO/www.news.example/articles/player.swf/state.sol" "$RUFFLE/www.news.example/articles/player.swf/state.sol"
check "copy-to-ruffle: the time kept" [ "$(stat -c %y "$RUFFLE/www.news.example/articles/player.swf/state.sol")" = "$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")" ]
check "copy-to-ruffle: the sources stay" [ -f "$SO/www.news.example/articles/player.swf/state.sol" ]
check "copy-to-ruffle: not the settings store" [ ! -e "$RUFFLE/www.news.example/settings.sol" ]
out=$("$CLI" copy-to-ruffle www.news.example localwithnet)
check "copy-to-ruffle again replaces nothing and says so" grep -qx 'Replaced nothing: 4 saves are in Ruffle already (--replace replaces them)' <<<"$out"
check "copy-to-ruffle --replace" grep -qx "Copied: 4 of 5 saves to $RUFFLE" <<<"$("$CLI" copy-to-ruffle www.news.example localwithnet --replace)"
check "copy-to-ruffle --ruffle-folder" status_is 0 "$CLI" copy-to-ruffle shop.example.org --ruffle-folder "$T/saves"
check "copy-to-ruffle --ruffle-folder: there" [ "$(cat "$T/saves/shop.example.org/x.swf/cart.sol")" = yy ]
check "copy-to-ruffle of an unknown domain: status 6" status_is 6 "$CLI" copy-to-ruffle nothing.example
if [ "$(id -u)" -ne 0 ]; then  # root writes into a read-only folder all the same
  chmod a-w "$RUFFLE/localhost/app.swf"
  "$CLI" copy-to-ruffle localwithnet --replace >/dev/null 2>"$T/err"
  check "copy-to-ruffle that fails: status 8" [ $? -eq 8 ]
  check "copy-to-ruffle that fails says what was copied" grep -q 'copy-to-ruffle: .*; 0 saves copied before it stopped' "$T/err"
  chmod u+w "$RUFFLE/localhost/app.swf"
fi


# Undo: a clean keeps what it deletes; undo puts it back, byte for byte with its times.
make_store
"$CLI" ignore clear
rm -rf "$DATA/undo"
# Times are kept to the 100 ns of a file time.
touch -d '2021-03-04 05:06:07.1234567' "$SO/www.news.example/articles/player.swf/state.sol"
stamp=$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")
cp "$SO/www.news.example/articles/player.swf/state.sol" "$T/state.before"
"$CLI" clean >/dev/null 2>"$T/err"
check "clean with undo says until when" grep -q 'They can be undone until .* (lorvane-cli undo)\.$' "$T/err"
check "clean with undo frees nothing yet" grep -q '(0 bytes freed)' "$T/err"
check "the set is private" [ "$(stat -c %a "$DATA/undo/"*/)" = 700 ]
check "undo --list names the set" grep -Eq '^[0-9]{8}T[0-9]{6}Z .* 6 files ' <<<"$("$CLI" undo --list)"
check "undo --dry-run writes nothing" grep -qx 'Would put back: 6 of 6 files from .*' <<<"$("$CLI" undo --dry-run)"
check "undo --dry-run leaves the store empty" [ ! -e "$SO/www.news.example" ]
printf 'saved again' > "$T/again"
mkdir -p "$SYS" && cp "$T/again" "$SYS/settings.sol"
out=$("$CLI" undo)
check "undo keeps a file saved again" grep -q "^kept (saved again .*--overwrite replaces it): $SYS/settings.sol$" <<<"$out"
check "undo puts back the rest" grep -qx 'Put back: 5 of 6 files from .*' <<<"$out"
check "undo gives the bytes back" cmp -s "$T/state.before" "$SO/www.news.example/articles/player.swf/state.sol"
check "undo gives the time back" [ "$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")" = "$stamp" ]
check "the kept file is the new one" cmp -s "$T/again" "$SYS/settings.sol"
out=$("$CLI" undo --overwrite)
check "undo --overwrite replaces it and removes the set" grep -qx 'Everything is back: the undo set is removed.' <<<"$out"
check "undo with no set: status 2" status_is 2 "$CLI" undo
"$CLI" clean --no-undo >/dev/null 2>"$T/err"
check "clean --no-undo keeps no set" [ -z "$(ls -A "$DATA/undo" 2>/dev/null)" ]
check "clean --no-undo frees what went" grep -Eq '\([1-9][0-9.]* (bytes|KB) freed\)' "$T/err"

summary
