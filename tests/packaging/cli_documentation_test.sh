#!/usr/bin/env bash
# Walks lorvane-cli's subcommands as its own --help lists them, once, and requires each
# subcommand and each of its options in the manual page and in the bash, zsh and fish
# completions; and each exit status of the program in the manual page and in --help. The
# Windows zip's README.txt names every command and exit status, with CR LF line ends.
set -u
CLI=$1 MAN=$2 COMPLETIONS=$3 STATUSES=$4 WINDOWS_README=$5
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export HOME=$T XDG_DATA_HOME=$T/data XDG_CONFIG_HOME=$T/config

failures=0 passes=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then passes=$((passes + 1)); else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
# The words listed under "Subcommands:" in a help text.
subcommands() { sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'; }
# The long options listed under "Options:" in a help text, but --help and --version.
options() {
  sed -n '/^Options:/,/^$/p' | grep -o -- '--[a-z][a-z-]*' | grep -vx -- '--help\|--version' | sort -u
}
has() { grep -qF -- "$2" "$1"; }

# Each command path: "scan", "ignore add", ...
paths=()
for command in $("$CLI" --help | subcommands); do
  nested=$("$CLI" "$command" --help | subcommands)
  if [ -z "$nested" ]; then paths+=("$command"); continue; fi
  for sub in $nested; do paths+=("$command $sub"); done
done
listed() { [[ " ${paths[*]} " == *" $1 "* ]]; }
check "--help lists show" listed show

for path in "${paths[@]}"; do
  check "Windows README: lorvane-cli $path" grep -q "lorvane-cli $path\b" "$WINDOWS_README"
  for word in $path; do
    check "manual page: $word" has "$MAN" "*$word*"
    for completion in bash zsh fish; do
      check "$completion completion: $word" grep -qw -- "$word" "$COMPLETIONS/lorvane-cli.$completion"
    done
  done
  # shellcheck disable=SC2086
  for option in $("$CLI" $path --help | options); do
    check "manual page: $path $option" has "$MAN" "*$option*"
    for completion in bash zsh fish; do
      name=$option
      [ "$completion" = fish ] && name="-l ${option#--}"
      check "$completion completion: $path $option" has "$COMPLETIONS/lorvane-cli.$completion" "$name"
    done
  done
done

# Every status the program gives, as its source names them.
help=$("$CLI" --help)
for status in $(grep -oE 'Exit[A-Za-z]+ = [0-9]+' "$STATUSES" | awk '{ print $3 }'); do
  check "manual page: exit status $status" grep -qx "\*$status\*" "$MAN"
  check "--help: exit status $status" grep -qE "(status: |; )$status " <<<"$help"
  check "Windows README: exit status $status" grep -qE "^  $status  " "$WINDOWS_README"
done
check "Windows README: every line ends with CR LF" \
  bash -c '[ -s "$0" ] && ! grep -qv $'"'"'\r$'"'"' "$0"' "$WINDOWS_README"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
