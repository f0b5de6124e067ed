#!/usr/bin/env bash
# Runs lorvane-cli's bash completion on partial command lines, as bash does on Tab, and
# checks what it offers: subcommands, options, and after "ignore remove" the domains on
# the ignore list of a temporary home.
set -u
CLI=$1 COMPLETION=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export HOME=$T/home XDG_DATA_HOME=$T/home/data XDG_CONFIG_HOME=$T/home/config
mkdir -p "$HOME"

BASH_COMPLETION=/usr/share/bash-completion/bash_completion
if [ ! -f "$BASH_COMPLETION" ]; then
  echo "FAIL: $BASH_COMPLETION is missing (Debian's bash-completion)" >&2
  exit 1
fi
# bash_completion reads the user's own settings and expects an interactive shell's state.
set +u
. "$BASH_COMPLETION"
. "$COMPLETION"
set -u

"$CLI" ignore add www.example.com Keep.Test shop.example.org || exit 1

offers() {  # the command line up to the cursor; prints the offers sorted, one line
  local line=$1
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$CLI
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$CLI ${line#* }" COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _lorvane_cli lorvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

failures=0 passes=0
while IFS='|' read -r line want; do
  got=$(offers "$line")
  if [ "$got" = "$want" ]; then
    passes=$((passes + 1))
  else
    echo "FAIL: '$line': offered '$got', wanted '$want'" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
lorvane-cli |auto backup clean copy-to-ruffle edit ignore restore scan schedule show stores undo
lorvane-cli c|clean copy-to-ruffle
lorvane-cli co|copy-to-ruffle
lorvane-cli undo --|--dry-run --help --list --overwrite
lorvane-cli -|--help --version
lorvane-cli scan --|--help --json --records --stores
lorvane-cli clean --|--help --json --no-undo --stores
lorvane-cli scan --stores |all default
lorvane-cli clean --stores=a|all
lorvane-cli auto --stores d|default
lorvane-cli stores |--help
lorvane-cli ignore |add clear list remove
lorvane-cli ignore re|remove
lorvane-cli ignore remove |Keep.Test shop.example.org www.example.com
lorvane-cli ignore remove www.example.com |Keep.Test shop.example.org
lorvane-cli ignore remove s|shop.example.org
lorvane-cli ignore add |
lorvane-cli ignore add -|--help
lorvane-cli auto |--help --no-undo --stores
lorvane-cli ignore list |--help
lorvane-cli show -|--file --help --json --stores
lorvane-cli show |
lorvane-cli show --stores=|all default
lorvane-cli schedule |off on
lorvane-cli schedule on |daily monthly weekly
lorvane-cli schedule on w|weekly
lorvane-cli schedule off -|--help
lorvane-cli backup |
lorvane-cli backup a.example -|--help --stores --to
lorvane-cli backup a.example --stores=|all default
lorvane-cli restore -|--dry-run --help --overwrite --overwrite-newer
lorvane-cli edit -|--dry-run --help
lorvane-cli copy-to-ruffle |
lorvane-cli copy-to-ruffle a.example -|--dry-run --help --replace --ruffle-folder --stores
lorvane-cli copy-to-ruffle a.example --stores=|all default
CASES

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
