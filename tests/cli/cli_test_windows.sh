#!/usr/bin/env bash
# End-to-end run of lorvane-cli.exe under Wine, in the Wine prefix the Windows stage made
# (WINEPREFIX): the stores in the prefix's AppData\Roaming\Macromedia\Flash Player, fci.lvn
# and settings.lvn in its Local AppData\Quillory\Lorvane. Scan, ignore, clean and the
# automatic clean as on Linux; arguments beyond the ANSI code page; a read-only cookie.
set -u
WINE=$1 CLI=$2
[ -d "${WINEPREFIX:-}/drive_c/users" ] || { echo "no Wine prefix in WINEPREFIX" >&2; exit 1; }
export LC_ALL=C.UTF-8  # Wine turns the arguments into UTF-16 from the locale's encoding
USERS=$WINEPREFIX/drive_c/users
PROFILE=$(find "$USERS" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
ROAMING=$PROFILE/AppData/Roaming LOCAL=$PROFILE/AppData/Local
FP=$ROAMING/Macromedia/Flash\ Player
SO=$FP/#SharedObjects/K3J9QW2Z
SYS=$FP/macromedia.com/support/flashplayer/sys
DATA=$LOCAL/Quillory/Lorvane
cleanup() { chmod -R u+w "$ROAMING/Macromedia" 2>/dev/null; rm -rf "$ROAMING/Macromedia" "$LOCAL/Quillory"; }
trap cleanup EXIT
cleanup
STORE_TOP=$ROAMING/Macromedia
source "$(dirname "${BASH_SOURCE[0]}")/cli_test_common.sh"

cli() { "$WINE" "$CLI" "$@" </dev/null | tr -d '\r'; return "${PIPESTATUS[0]}"; }

make_store
out=$(cli scan)
check "scan exits 0" [ $? -eq 0 ]
check "scan lists the news domain with 2000+100 bytes" grep -Eq '^www\.news\.example +[2-4] +2\.05 KB' <<<"$out"
check "scan lists shop.example.org in lower case" grep -q '^shop\.example\.org ' <<<"$out"
check "scan counts files" grep -qx 'Flash Cookies: 6' <<<"$out"
json=$(cli scan --json --records)
check "json file_count" grep -q '"file_count": 6' <<<"$json"
check "json lists the domains" grep -q '"localwithnet"' <<<"$json"
check "json paths are the prefix's AppData, Windows style" \
  grep -Fq 'AppData\\Roaming\\Macromedia\\Flash Player\\#SharedObjects\\K3J9QW2Z\\Shop.Example.ORG' <<<"$json"

check "ignore add" status_is 0 cli ignore add WWW.News.Example keep.test
check "fci.lvn in Local AppData with CR LF" [ "$(od -An -c "$DATA/fci.lvn" | tr -d ' \n')" = 'WWW.News.Example\r\nkeep.test\r\n' ]
check "ignore remove" status_is 0 cli ignore remove KEEP.TEST
# Read as UTF-16 from the command line; kept in the ANSI code page (1252 here), no BOM.
check "ignore add beyond ASCII" status_is 0 cli ignore add 'ünïcødé.com'
check "fci.lvn holds it in the ANSI code page" \
  [ "$(od -An -tx1 "$DATA/fci.lvn" | tr -d ' \n')" = "$(printf 'WWW.News.Example\r\n\xfcn\xefc\xf8d\xe9.com\r\n' | od -An -tx1 | tr -d ' \n')" ]
check "ignore list prints UTF-8" [ "$(cli ignore list)" = $'WWW.News.Example\nünïcødé.com' ]
before=$(od -An -tx1 "$DATA/fci.lvn")
check "a name the code page cannot hold is refused" status_is 2 cli ignore add '日本.com'
check "nothing saved by a refused add" [ "$(od -An -tx1 "$DATA/fci.lvn")" = "$before" ]
check "ignore remove beyond ASCII, in another case" status_is 0 cli ignore remove 'ÜNÏCØDÉ.COM'
check "scan marks the ignored domain" grep -Eq '^www\.news\.example .* yes$' <<<"$(cli scan)"

out=$(cli clean)
check "clean exits 0" [ $? -eq 0 ]
check "clean keeps the ignored domain's files" [ -f "$SO/www.news.example/articles/player.swf/state.sol" ]
check "clean keeps the ignored settings file" [ -f "$SYS/#www.news.example/settings.sol" ]
check "clean deletes the others" [ ! -e "$SO/#localWithNet" ] && [ ! -e "$SO/Shop.Example.ORG" ]

# A read-only cookie (a file without write permission is read-only to Wine) stays: status 1.
make_store
chmod a-w "$SO/#localWithNet/app.swf/local.sol"
check "read-only file: status 1" status_is 1 cli clean
check "read-only file stays" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
check "read-only file named with why" \
  grep -q 'local\.sol: read-only$' <("$WINE" "$CLI" clean 2>&1 >/dev/null </dev/null | tr -d '\r')
chmod u+w "$SO/#localWithNet/app.swf/local.sol"

# Automatic clean: off changes nothing; on and due cleans and records the time.
rm -f "$DATA/settings.lvn"
check "auto with defaults (off)" status_is 0 cli auto
check "auto off deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
printf '\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\x01\x01\x01\0\0\0\0' > "$DATA/settings.lvn"
check "auto due" status_is 0 cli auto
check "auto due deleted the cookies" [ ! -e "$SO/#localWithNet" ]
check "auto due kept the ignored domain" [ -f "$SO/www.news.example/articles/player.swf/state.sol" ]
check "auto due recorded the clean" [ "$(od -An -tx1 -j16 -N8 "$DATA/settings.lvn" | tr -d ' \n')" != 0000000000000000 ]

# schedule on weekly writes the Run value and the setting; auto cleans once a week passed.
RUN='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
make_store
rm -f "$DATA/settings.lvn"
check "schedule on weekly" status_is 0 cli schedule on weekly
# The window program when it stands beside the command line (as in the build), else
# lorvane-cli auto.
if [ -f "$(dirname "$CLI")/lorvane.exe" ]; then started='lorvane\.exe" a'; else started='lorvane-cli\.exe" auto'; fi
check "the Run value starts the window program beside it, or lorvane-cli auto" \
  grep -q "$started" <("$WINE" reg query "$RUN" /v LorvaneSheduler 2>/dev/null | tr -d '\r')
check "schedule shows on, weekly" grep -qx 'Interval: weekly' <(cli schedule)
# The last automatic clean on 2009-07-06 (day 40000).
printf '\0\0\0\0\0\x88\xe3\x40' | dd of="$DATA/settings.lvn" bs=1 seek=16 conv=notrunc status=none
check "auto after the interval" status_is 0 cli auto
check "auto after the interval cleaned" [ ! -e "$SO/#localWithNet" ]
make_store
check "auto within the week" status_is 0 cli auto
check "auto within the week deleted nothing" [ -f "$SO/#localWithNet/app.swf/local.sol" ]
check "schedule off" status_is 0 cli schedule off
check "schedule off removed the Run value" \
  bash -c '! "$0" reg query "$1" /v LorvaneSheduler >/dev/null 2>&1' "$WINE" "$RUN"

check "no command is a usage error" status_is 2 cli
check "version" [ "$(cli --version)" = "2.0" ]
check "ignore clear" status_is 0 cli ignore clear
check "ignore clear deleted fci.lvn" [ ! -e "$DATA/fci.lvn" ]

# Back up, clean, restore: every file back byte for byte with its times; nothing half
# written, an existing file kept unless asked.
make_store
touch -d '2021-03-04 05:06:07.1234567' "$SO/www.news.example/articles/player.swf/state.sol"
stamp=$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")
cp "$SO/www.news.example/articles/player.swf/state.sol" "$ROAMING/state.before"
out=$(cli backup www.news.example --to 'C:\backup.zip')
check "backup exits 0" [ $? -eq 0 ]
check "backup counts the files" grep -qx 'Backed up: 4 files to C:\\backup.zip' <<<"$out"
check "backup: any unzip reads it" bash -c 'unzip -tq "$0" >/dev/null' "$WINEPREFIX/drive_c/backup.zip"
check "clean exits 0" status_is 0 cli clean
check "clean took the news domain" [ ! -e "$SO/www.news.example" ]
out=$(cli restore 'C:\backup.zip')
check "restore exits 0" [ $? -eq 0 ]
check "restore counts" grep -qx 'Restored: 4 of 4 files' <<<"$out"
check "restore gives the bytes back" cmp -s "$ROAMING/state.before" "$SO/www.news.example/articles/player.swf/state.sol"
check "restore gives the time back" [ "$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")" = "$stamp" ]
check "restore gives the settings store's file back" [ "$(cat "$SYS/#www.news.example/settings.sol")" = z ]
check "restore leaves no temporary file" [ -z "$(find "$FP" -name '*.lorvane-save-*')" ]
check "restore keeps existing files" grep -qx 'Restored: 0 of 4 files' <<<"$(cli restore 'C:\backup.zip')"
check "restore --overwrite replaces them" grep -qx 'Restored: 4 of 4 files' <<<"$(cli restore --overwrite 'C:\backup.zip')"
rm -f "$WINEPREFIX/drive_c/backup.zip" "$ROAMING/state.before"

# Copy to Ruffle: into %LOCALAPPDATA%\ruffle\SharedObjects, at Ruffle's keys, with the times;
# a second run replaces nothing and says so.
make_store
RUFFLE=$LOCAL/ruffle
rm -rf "$RUFFLE"
mkdir -p "$SO/www.news.example/My Games/run.swf"
printf 'g' > "$SO/www.news.example/My Games/run.swf/game.sol"
touch -d '2021-03-04 05:06:07.1234567' "$SO/www.news.example/articles/player.swf/state.sol"
cli copy-to-ruffle www.news.example localwithnet --dry-run >/dev/null
check "copy-to-ruffle --dry-run writes nothing" [ ! -e "$RUFFLE" ]
out=$(cli copy-to-ruffle www.news.example localwithnet)
check "copy-to-ruffle exits 0" [ $? -eq 0 ]
check "copy-to-ruffle counts" grep -qx 'Copied: 4 of 4 saves to .*\\AppData\\Local\\ruffle\\SharedObjects' <<<"$out"
check "copy-to-ruffle: at the key" [ "$(cat "$RUFFLE/SharedObjects/www.news.example/My%20Games/run.swf/game.sol")" = g ]
check "copy-to-ruffle: the local game's under localhost" [ "$(cat "$RUFFLE/SharedObjects/localhost/app.swf/local.sol")" = x ]
check "copy-to-ruffle: the time kept" [ "$(stat -c %y "$RUFFLE/SharedObjects/www.news.example/articles/player.swf/state.sol")" = "$(stat -c %y "$SO/www.news.example/articles/player.swf/state.sol")" ]
check "copy-to-ruffle again replaces nothing and says so" grep -q '^Replaced nothing: 4 saves' <<<"$(cli copy-to-ruffle www.news.example localwithnet)"
rm -rf "$RUFFLE"

summary
