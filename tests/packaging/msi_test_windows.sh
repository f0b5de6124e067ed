#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own, as a user meets it across
# the product's life:
#  - Windows older than 10 (Wine's own default, Windows 7) refuses it with a message;
#  - on Windows 10, a silent install: the files, the stripped programs with their icon,
#    version and manifest, the Start-menu and "Apps & features" entries, the installed
#    lorvane-cli.exe and lorvane.exe (the log-on clean, by the window program's own test);
#  - an upgrade to the next minor version (built here from the same files, signed with a
#    throw-away certificate made here): one entry, the new version, the log-on entry kept;
#    the same installer again, a rebuild of the same version and the older version: one
#    entry each time, the last two refused with a message;
#  - a silent uninstall that leaves no installed file and no log-on entry, and keeps the
#    user's data;
#  - a per-user install (MSIINSTALLPERUSER=1) and its uninstall;
#  - the winget manifests: their structure, the installer's ProductCode and SHA-256.
# Wine's output goes to files, never to a pipe.
# Usage: msi_test_windows.sh WINE INSTALLER.msi VERSION PROGRAM-TEST.sh PACKAGE-FOLDER
#                            MSI-MAKER WINGET-FOLDER
set -u
WINE=$1 MSI=$2 VERSION=$3 PROGRAM_TEST=$4 PACKAGE=$5 MAKER=$6 WINGET=$7
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml="
# The installed program as a user has it: Qt's windows platform, the only one installed
# (Wine without a display still takes it).
unset WINEQT_QPA_PLATFORM
stop() { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; rm -rf "$work"; }
trap stop EXIT
failures=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
wine_run() {  # output file, command...: the status in $status
  local out=$1; shift
  status=0
  "$WINE" "$@" </dev/null >"$out.raw" 2>&1 || status=$?
  tr -d '\r' <"$out.raw" >"$out"
}
msi_path() { winepath -w "$1" 2>/dev/null; }
install() {  # log name, installer, properties...: msiexec's status in $status
  local log=$1 msi=$2; shift 2
  wine_run "$work/$log.out" msiexec /i "$(msi_path "$msi")" /qn /l*v "$(msi_path "$work/$log.log")" "$@"
}
PROGRAMS=$WINEPREFIX/drive_c/Program\ Files/Lorvane
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entries() {  # the Lorvane entries of Apps & features (per machine, or per user: HKCU)
  wine_run "$work/arp.log" reg query "${1:-$UNINSTALL_KEY}" /s
  grep -c "DisplayName.*Lorvane" "$work/arp.log"
}
arp_value() {  # name: the value of the Lorvane entry
  awk -v name="$1" '/^HKEY/ { key = $0 } /DisplayName.*Lorvane/ { found = key }
    { lines[key] = lines[key] "\n" $0 } END { print lines[found] }' "$work/arp.log" |
    awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
logon_entry() {  # prints the log-on entry's text; fails when there is none
  wine_run "$work/run.log" reg query "$RUN_KEY" /v LorvaneSheduler
  [ "$status" -eq 0 ] && awk '$1 == "LorvaneSheduler" { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$work/run.log"
}
IFS=. read -r major minor _ <<<"$VERSION"
NEXT=$major.$((minor + 1)).0

wineserver -p </dev/null >/dev/null 2>&1
"$WINE" wineboot -i </dev/null >"$work/boot.log" 2>&1

# Windows 7, as Wine's prefix starts.
install old-windows "$MSI"
check "Windows 7: refused" test "$status" -ne 0
msiinfo export "$MSI" LaunchCondition >"$work/conditions.txt"
check "Windows 7: the message" grep -qF "Lorvane needs Windows 10 or newer." "$work/conditions.txt"
check "Windows 7: nothing installed" test ! -e "$PROGRAMS/lorvane.exe"
"$WINE" winecfg -v win10 </dev/null >"$work/winecfg.log" 2>&1

# The installers of the next version: one signed with a throw-away certificate, one a
# rebuild of it (another ProductCode).
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Lorvane test signing" \
  -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" >"$work/openssl.log" 2>&1
echo "throw-away-password" >"$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout file:"$work/password" \
  -out "$work/cert.pfx" >>"$work/openssl.log" 2>&1
check "a test certificate is made" test -s "$work/cert.pfx"
cp -r "$PACKAGE" "$work/package"
sh "$MAKER" "$work/package" "$NEXT" "$work/next.msi" "$work/cert.pfx" "$work/password" >"$work/make.log" 2>&1
check "the next version ($NEXT) is built and signed" test -s "$work/next.msi"
sh "$MAKER" "$PACKAGE" "$NEXT" "$work/next-rebuilt.msi" >>"$work/make.log" 2>&1
check "a rebuild of $NEXT" test -s "$work/next-rebuilt.msi"
for file in "$work/next.msi" "$work/package/lorvane.exe" "$work/package/lorvane-cli.exe"; do
  check "signed: ${file#"$work"/}" osslsigncode verify -CAfile "$work/cert.pem" -in "$file" >"$work/verify.log" 2>&1
done

# The first install.
install install "$MSI"
check "install: exit 0" test "$status" -eq 0
for file in lorvane.exe lorvane-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll tls/qschannelbackend.dll imageformats/qjpeg.dll \
  translations/lorvane_de.qm translations/lorvane_ja.qm translations/lorvane_pt_BR.qm \
  translations/qtbase_de.qm translations/qtbase_ja.qm translations/qtbase_pt_BR.qm \
  licenses/README.txt licenses/Qt.txt licenses/LGPL-3.txt licenses/libarchive.txt licenses/Nettle.txt \
  licenses/zlib.txt licenses/MinGW-w64.txt licenses/GCC-runtime.txt; do
  check "install: $file" test -f "$PROGRAMS/$file"
done
check "install: no test DLL" test ! -e "$PROGRAMS/Qt6Test.dll"
check "install: no offscreen plug-in" test ! -e "$PROGRAMS/platforms/qoffscreen.dll"
check "install: no icon file" test ! -e "$PROGRAMS/lorvane.ico"
for program in lorvane.exe lorvane-cli.exe; do
  file=$PROGRAMS/$program
  check "$program: no debug information" \
    bash -c '! x86_64-w64-mingw32-objdump -h "$1" | grep -q "\.debug_"' _ "$file"
  x86_64-w64-mingw32-windres -i "$file" -O rc >"$work/resources.rc" 2>/dev/null
  check "$program: an icon of 16 to 256 px" \
    bash -c 'grep -q "RT_GROUP_ICON" "$1" && grep -qF "\"\\020\\020\\000\\000\"" "$1" &&
             grep -qF "\"\\000\\000\\000\\000\"" "$1"' _ "$work/resources.rc"
  check "$program: its version resource" \
    bash -c 'grep -q "VALUE \"ProductName\", \"Lorvane\"" "$1" && grep -q "VALUE \"CompanyName\", \"Quillory\"" "$1" &&
             grep -q "VALUE \"FileVersion\", \"$2\"" "$1" && grep -q "FileDescription" "$1"' _ "$work/resources.rc" "$VERSION"
  wrestool -x -R --type=24 --name=1 "$file" >"$work/manifest.xml" 2>/dev/null
  check "$program: its manifest" \
    bash -c 'grep -q "level=\"asInvoker\"" "$1" && grep -q "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a" "$1" &&
             grep -q "PerMonitorV2" "$1"' _ "$work/manifest.xml"
done
check "install: Start-menu entry" test -n "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Lorvane.lnk' | head -1)"
check "install: one Apps & features entry" test "$(entries)" -eq 1
check "install: its version" test "$(arp_value DisplayVersion)" = "$VERSION"
check "install: its publisher" test "$(arp_value Publisher)" = Quillory
# Wine's installer writes neither DisplayIcon nor EstimatedSize (Windows does, from the
# icon and from costing): the installer's own tables are checked for them.
msiinfo export "$MSI" Property >"$work/properties.txt"
# (msiinfo writes the table's icons as files into an "Icon" folder where it runs.)
check "the entry's icon" bash -c 'grep -q "^ARPPRODUCTICON	lorvane.ico" "$1" &&
  cd "$3" && msiinfo export "$2" Icon | grep -q "^lorvane.ico"' _ "$work/properties.txt" "$MSI" "$work"
check "the Start-menu entry's icon" bash -c 'msiinfo export "$1" Shortcut | grep -q "^StartMenuLorvane	.*	lorvane.ico	"' _ "$MSI"
check "the entry's size" bash -c 'grep -q "^ARPSIZE	[1-9][0-9]*" "$1"' _ "$work/properties.txt"
check "per user or per machine (ALLUSERS 2)" grep -q "^ALLUSERS	2" "$work/properties.txt"
check "install: its folder" bash -c 'arp=$1; grep -q "InstallLocation.*Program Files\\\\Lorvane" "$arp"' _ "$work/arp.log"
check "install: its help link" bash -c 'grep -q "HelpLink.*/help/" "$1"' _ "$work/arp.log"
check "install: its update link" bash -c 'grep -q "URLUpdateInfo.*/update/" "$1"' _ "$work/arp.log"

wine_run "$work/version.log" "$PROGRAMS/lorvane-cli.exe" --version
check "lorvane-cli.exe --version" grep -q "$major\.$minor" "$work/version.log"
check "lorvane.exe a: the log-on clean" bash "$PROGRAM_TEST" "$WINE" "$PROGRAMS/lorvane.exe"

# The user's data and a log-on entry, as the installed programs leave them.
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
data=$profile/AppData/Local/Quillory/Lorvane
mkdir -p "$data"
printf 'keep.example\r\n' >"$data/fci.lvn"
wine_run "$work/schedule.log" "$PROGRAMS/lorvane-cli.exe" schedule on weekly
check "lorvane-cli.exe schedule on: exit 0" test "$status" -eq 0
entry=$(logon_entry)
check "the log-on entry starts the installed lorvane.exe" \
  test "$entry" = '"C:\Program Files\Lorvane\lorvane.exe" a'
check "settings.lvn is written" test -s "$data/settings.lvn"

# The upgrade, then the installers that must not make a second entry.
install upgrade "$work/next.msi"
check "upgrade to $NEXT: exit 0" test "$status" -eq 0
check "upgrade: one Apps & features entry" test "$(entries)" -eq 1
check "upgrade: the new version" test "$(arp_value DisplayVersion)" = "$NEXT"
check "upgrade: the programs are there" test -f "$PROGRAMS/lorvane.exe" -a -f "$PROGRAMS/Qt6Core.dll"
check "upgrade: the log-on entry is kept as it was" test "$(logon_entry)" = "$entry"
install again "$work/next.msi"
check "the same installer again: one entry" test "$(entries)" -eq 1
install rebuilt "$work/next-rebuilt.msi"
check "a rebuild of the same version: refused" test "$status" -ne 0
msiinfo export "$work/next-rebuilt.msi" LaunchCondition >"$work/conditions.txt"
check "a rebuild of the same version: the message" \
  grep -qF "Lorvane $NEXT or a newer version is already installed." "$work/conditions.txt"
check "a rebuild of the same version: one entry, still $NEXT" \
  test "$(entries)" -eq 1 -a "$(arp_value DisplayVersion)" = "$NEXT"
install older "$MSI"
check "the older version: refused" test "$status" -ne 0
msiinfo export "$MSI" LaunchCondition >"$work/conditions.txt"
check "the older version: the message" \
  grep -qF "Lorvane $VERSION or a newer version is already installed." "$work/conditions.txt"
check "the older version: one entry, still $NEXT" test "$(entries)" -eq 1 -a "$(arp_value DisplayVersion)" = "$NEXT"
check "the log-on entry is still there" test "$(logon_entry)" = "$entry"

wine_run "$work/uninstall.log" msiexec /x "$(msi_path "$work/next.msi")" /qn
check "uninstall: exit 0" test "$status" -eq 0
check "uninstall: no installed file left" test -z "$(find "$PROGRAMS" -type f 2>/dev/null)"
check "uninstall: no Start-menu entry" test -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Lorvane.lnk' | head -1)"
wine_run "$work/run.log" reg query "$RUN_KEY" /v LorvaneSheduler
check "uninstall: the log-on entry is gone" test "$status" -ne 0
check "uninstall: no Apps & features entry" test "$(entries)" -eq 0
check "uninstall: fci.lvn kept" test -f "$data/fci.lvn"
check "uninstall: settings.lvn kept" test -f "$data/settings.lvn"

# For one user, without administrator rights: into the user's own programs folder.
# Wine's installer (8.0) knows no MSIINSTALLPERUSER: an administrator's ALLUSERS=2 is
# always a per-machine install there, so where the files went is checked only where the
# installer did install per user.
install per-user "$MSI" MSIINSTALLPERUSER=1
check "per-user install: exit 0" test "$status" -eq 0
if grep -q "^Property(S): ALLUSERS = 1" "$work/per-user.log"; then
  echo "skipped: per-user install: Wine installs per machine whatever MSIINSTALLPERUSER says"
else
  user_programs=$(find "$profile" -path '*/Programs/Lorvane/lorvane.exe' 2>/dev/null | head -1)
  check "per-user install: into the user's programs folder" test -n "$user_programs"
  check "per-user install: nothing in Program Files" test ! -e "$PROGRAMS/lorvane.exe"
fi
wine_run "$work/uninstall-user.log" msiexec /x "$(msi_path "$MSI")" /qn
check "per-user uninstall: exit 0" test "$status" -eq 0
check "per-user uninstall: no file left" \
  test -z "$(find "$profile" "$PROGRAMS" -path '*/Lorvane/*' -type f ! -path '*/AppData/Local/Quillory/*' 2>/dev/null)"

# The winget manifests, by structure (no schema validator here): every manifest of
# schema 1.6.0 for this package and version, the installer's ProductCode and SHA-256.
product_code=$(msiinfo export "$MSI" Property | awk -F'\t' '$1 == "ProductCode" { print $2 }' | tr -d '\r')
sha256=$(sha256sum "$MSI" | cut -d' ' -f1 | tr a-f A-F)
for kind in "" .installer .locale.en-US; do
  manifest=$WINGET/Quillory.Lorvane$kind.yaml
  check "winget$kind: present" test -f "$manifest"
  check "winget$kind: identifier, version, schema 1.6.0" bash -c '
    grep -qx "PackageIdentifier: Quillory.Lorvane" "$1" && grep -qx "PackageVersion: $2" "$1" &&
    grep -qx "ManifestVersion: 1.6.0" "$1" && grep -q "schema=https://aka.ms/winget-manifest\..*1\.6\.0\.schema\.json" "$1" &&
    ! grep -q "@[A-Z_]*@" "$1"' _ "$manifest" "$VERSION"
done
installer=$WINGET/Quillory.Lorvane.installer.yaml
check "winget: manifest types" bash -c 'grep -qx "ManifestType: version" "$1" && grep -qx "ManifestType: installer" "$2" &&
  grep -qx "ManifestType: defaultLocale" "$3" && grep -qx "DefaultLocale: en-US" "$1" && grep -qx "PackageLocale: en-US" "$3"' _ \
  "$WINGET/Quillory.Lorvane.yaml" "$installer" "$WINGET/Quillory.Lorvane.locale.en-US.yaml"
check "winget: installer type wix, x64" bash -c 'grep -qx "InstallerType: wix" "$1" && grep -q "Architecture: x64" "$1"' _ "$installer"
check "winget: the installer's ProductCode" grep -qx "ProductCode: '$product_code'" "$installer"
check "winget: the installer's SHA-256" grep -q "InstallerSha256: $sha256" "$installer"
check "winget: the locale's required fields" bash -c 'for field in Publisher PackageName License ShortDescription; do
  grep -q "^$field: ." "$1" || exit 1; done' _ "$WINGET/Quillory.Lorvane.locale.en-US.yaml"

[ "$failures" -eq 0 ] || {
  for log in "$work"/*.out "$work/make.log"; do echo "== $log"; cat "$log"; done >&2
  exit 1
}
