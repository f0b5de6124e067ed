#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: a silent install, the
# installed lorvane-cli.exe and lorvane.exe (the log-on clean, by the window program's
# own test), the Start-menu entry and the "Apps & features" entry; then a silent
# uninstall that leaves no installed file and no log-on entry, and keeps the user's data.
# Wine's output goes to files, never to a pipe.
# Usage: msi_test_windows.sh WINE INSTALLER.msi VERSION PROGRAM-TEST.sh
set -u
WINE=$1 MSI=$2 VERSION=$3 PROGRAM_TEST=$4
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml="
# The installed program as a user has it: Qt's windows platform, the only one installed
# (Wine without a display still takes it).
unset WINEQT_QPA_PLATFORM
stop() { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; rm -rf "$work"; }
trap stop EXIT
wineserver -p </dev/null >/dev/null 2>&1
"$WINE" wineboot -i </dev/null >"$work/boot.log" 2>&1
failures=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
wine_run() {  # output file, command...: the status in $status
  local out=$1; shift
  status=0
  "$WINE" "$@" </dev/null >"$out" 2>&1 || status=$?
}
PROGRAMS=$WINEPREFIX/drive_c/Program\ Files/Lorvane
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

wine_run "$work/install.log" msiexec /i "$(winepath -w "$MSI" 2>/dev/null)" /qn
check "install: exit 0" test "$status" -eq 0
for file in lorvane.exe lorvane-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll tls/qschannelbackend.dll imageformats/qjpeg.dll \
  translations/lorvane_de.qm translations/lorvane_ja.qm translations/lorvane_pt_BR.qm; do
  check "install: $file" test -f "$PROGRAMS/$file"
done
check "install: no test DLL" test ! -e "$PROGRAMS/Qt6Test.dll"
check "install: no offscreen plug-in" test ! -e "$PROGRAMS/platforms/qoffscreen.dll"
check "install: Start-menu entry" test -n "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Lorvane.lnk' | head -1)"
wine_run "$work/arp.log" reg query "$UNINSTALL_KEY" /s
check "install: Apps & features entry" grep -q "DisplayName.*Lorvane" "$work/arp.log"
check "install: its version" grep -q "DisplayVersion.*${VERSION}" "$work/arp.log"
check "install: its publisher" grep -q "Publisher.*Quillory" "$work/arp.log"

wine_run "$work/version.log" "$PROGRAMS/lorvane-cli.exe" --version
check "lorvane-cli.exe --version" grep -q "$VERSION" "$work/version.log"
check "lorvane.exe a: the log-on clean" bash "$PROGRAM_TEST" "$WINE" "$PROGRAMS/lorvane.exe"

# The user's data and a log-on entry, as the window program leaves them.
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
data=$profile/AppData/Local/Quillory/Lorvane
mkdir -p "$data"
printf 'keep.example\r\n' >"$data/fci.lvn"
head -c 32 /dev/zero >"$data/settings.lvn"
wine_run "$work/add.log" reg add "$RUN_KEY" /v LorvaneSheduler /d "\"C:\\Program Files\\Lorvane\\lorvane.exe\" a" /f
wine_run "$work/query.log" reg query "$RUN_KEY" /v LorvaneSheduler
check "the log-on entry is set before the uninstall" test "$status" -eq 0

wine_run "$work/uninstall.log" msiexec /x "$(winepath -w "$MSI" 2>/dev/null)" /qn
check "uninstall: exit 0" test "$status" -eq 0
check "uninstall: no installed file left" test -z "$(find "$PROGRAMS" -type f 2>/dev/null)"
check "uninstall: no Start-menu entry" test -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Lorvane.lnk' | head -1)"
wine_run "$work/query.log" reg query "$RUN_KEY" /v LorvaneSheduler
check "uninstall: the log-on entry is gone" test "$status" -ne 0
wine_run "$work/arp.log" reg query "$UNINSTALL_KEY" /s
check "uninstall: no Apps & features entry" bash -c '! grep -q "DisplayName.*Lorvane" "$1"' _ "$work/arp.log"
check "uninstall: fci.lvn kept" test -f "$data/fci.lvn"
check "uninstall: settings.lvn kept" test -f "$data/settings.lvn"

[ "$failures" -eq 0 ] || { cat "$work/install.log" "$work/uninstall.log" >&2; exit 1; }
