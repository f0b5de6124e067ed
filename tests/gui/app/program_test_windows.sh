#!/usr/bin/env bash
# lorvane.exe as the log-on entry starts it ("a"), under Wine, in the Wine prefix of the
# Windows stage (WINEPREFIX): the store in the prefix's AppData\Roaming, fci.lvn and
# settings.lvn in its Local AppData\Quillory\Lorvane. Also run by the installer's test on
# the installed program. Wine's output goes to files, never to a pipe (a Wine process
# left in the background would hold the pipe open).
# Usage: program_test_windows.sh WINE path/to/lorvane.exe
set -u
WINE=$1 PROGRAM=$2
[ -d "${WINEPREFIX:-}/drive_c/users" ] || { echo "no Wine prefix in WINEPREFIX" >&2; exit 1; }
USERS=$WINEPREFIX/drive_c/users
PROFILE=$(find "$USERS" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
ROAMING=$PROFILE/AppData/Roaming LOCAL=$PROFILE/AppData/Local
STORE=$ROAMING/Macromedia/Flash\ Player/#SharedObjects/K3J9QW2Z
DATA=$LOCAL/Quillory/Lorvane
work=$(mktemp -d)
cleanup() { rm -rf "$work" "$ROAMING/Macromedia" "$DATA"; }
trap cleanup EXIT
cleanup; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/program_test_common.sh"
fresh_store() {
  rm -rf "$ROAMING/Macromedia"
  mkdir -p "$STORE/example.com/x.swf" "$STORE/games.example/y.swf"
  echo 12345 >"$STORE/example.com/x.swf/one.sol"
  echo 1 >"$STORE/games.example/y.swf/score.sol"
}
run() {  # runs the program with the given arguments; its status in $status
  status=0
  "$WINE" "$PROGRAM" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
}

# Automatic cleaning off: nothing happens.
fresh_store; settings '\0'
run a
check "off: exit 0" test "$status" -eq 0
check "off: nothing deleted" test -f "$STORE/example.com/x.swf/one.sol"

# On and due (never cleaned): everything but the ignored domain goes.
fresh_store; settings '\x01'
printf 'games.example\r\n' >"$DATA/fci.lvn"
run a
check "due: exit 0" test "$status" -eq 0
check "due: cookies deleted" test ! -e "$STORE/example.com"
check "due: ignored domain kept" test -f "$STORE/games.example/y.swf/score.sol"
check "due: LastAutoClean recorded" test "$(od -An -tx1 -j16 -N8 "$DATA/settings.lvn" | tr -d ' ')" != 0000000000000000

[ "$failures" -eq 0 ] || { cat "$work/err" >&2; exit 1; }
