# What the end-to-end scripts of the window program share, sourced by each: checks that
# print their verdict and count failures, and the settings record written into DATA (the
# data folder, set by the script before sourcing).
failures=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
# The 32-byte settings record: dates 0.0, interval weekly, automatic cleaning as given,
# update check and splash screen on.
settings() {  # auto-clean byte
  mkdir -p "$DATA"
  printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01'"$1"'\x01\x01\0\0\0\0' >"$DATA/settings.lvn"
}
