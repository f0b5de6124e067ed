#!/usr/bin/env bash
# The program `lorvane` as the log-on entry starts it ("a"), in a temporary home, offscreen.
# Usage: program_test.sh path/to/lorvane
set -euo pipefail
lorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
data=$XDG_DATA_HOME/Quillory/Lorvane
store=$HOME/.macromedia/Flash_Player/#SharedObjects/x1
DATA=$data
source "$(dirname "${BASH_SOURCE[0]}")/program_test_common.sh"
fresh_store() {
  rm -rf "$HOME/.macromedia"
  mkdir -p "$store/example.com" "$store/games.example"
  echo 12345 >"$store/example.com/one.sol"
  echo 1 >"$store/games.example/score.sol"
}

# Automatic cleaning off: nothing happens, silently.
fresh_store; settings '\0'
before=$(od -An -tx1 "$data/settings.lvn")
out=$("$lorvane" a 2>&1); status=$?
check "off: exit 0" test "$status" -eq 0
check "off: nothing said" test -z "$out"
check "off: nothing deleted" test -f "$store/example.com/one.sol"
check "off: settings untouched" test "$before" = "$(od -An -tx1 "$data/settings.lvn")"

# On and due (never cleaned): everything but the ignored domain goes.
fresh_store; settings '\x01'
printf 'games.example\r\n' >"$data/fci.lvn"
status=0; "$lorvane" a || status=$?
check "due: exit 0" test "$status" -eq 0
check "due: cookies deleted" test ! -e "$store/example.com"
check "due: ignored domain kept" test -f "$store/games.example/score.sol"
check "due: LastAutoClean recorded" test "$(od -An -tx1 -j16 -N8 "$data/settings.lvn" | tr -d ' ')" != 0000000000000000

# Without any display the log-on clean runs as with one (no window is shown), and so does
# its silent end when automatic cleaning is off.
fresh_store; settings '\x01'
status=0; err=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$lorvane" a 2>&1) || status=$?
check "no display: exit 0" test "$status" -eq 0
check "no display: cookies deleted" test ! -e "$store/example.com"
check "no display: ignored domain kept" test -f "$store/games.example/score.sol"
fresh_store; settings '\0'
status=0; env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$lorvane" a >/dev/null 2>&1 || status=$?
check "no display, off: exit 0" test "$status" -eq 0

# A start without the splash screen never loads the browser (the splash's own module).
fresh_store; settings '\x01'
LD_DEBUG=libs "$lorvane" a 2>"$work/libraries.log" || true
check "no splash: libraries listed" grep -q "libQt6Widgets" "$work/libraries.log"
check "no splash: no browser loaded" bash -c '! grep -q "libQt6WebEngine" "$1"' _ "$work/libraries.log"

# An ignore list that cannot be read: nothing is deleted, the file is named, non-zero exit.
fresh_store; settings '\x01'
rm -f "$data/fci.lvn"; mkdir "$data/fci.lvn"
status=0; err=$("$lorvane" a 2>&1) || status=$?
check "unreadable list: non-zero exit" test "$status" -ne 0
check "unreadable list: message names the file" grep -q "fci.lvn" <<<"$err"
check "unreadable list: the file named once" test "$(grep -o "fci.lvn" <<<"$err" | wc -l)" -eq 1
check "unreadable list: nothing deleted" test -f "$store/example.com/one.sol"

# "--help" and "--version" alone print and end, with no display at all; any other use of
# them is an argument like any other (an interactive start).
status=0; out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$lorvane" --help 2>&1) || status=$?
check "--help: exit 0" test "$status" -eq 0
check "--help: usage" grep -q '^Usage: lorvane \[a | e\]' <<<"$out"
check "--help: names lorvane-cli" grep -q 'lorvane-cli' <<<"$out"
status=0; out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$lorvane" -h 2>&1) || status=$?
check "-h: exit 0 and usage" bash -c '[ "$0" -eq 0 ] && grep -q "^Usage: lorvane" <<<"$1"' "$status" "$out"
status=0; out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$lorvane" --version 2>&1) || status=$?
check "--version: exit 0" test "$status" -eq 0
check "--version: the version" grep -Eqx 'lorvane [0-9]+\.[0-9]+' <<<"$out"
fresh_store; settings '\x01'; rm -rf "$data/fci.lvn"
status=0; out=$(timeout 20 "$lorvane" a --help 2>&1) || status=$?
check "a --help: the log-on clean, no usage" bash -c '[ "$0" -eq 0 ] && ! grep -q Usage <<<"$1"' "$status" "$out"
check "a --help: cleaned" test ! -e "$store/example.com"

[ "$failures" -eq 0 ]
