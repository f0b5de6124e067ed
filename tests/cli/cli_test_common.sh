# What the end-to-end scripts of lorvane-cli share, sourced by each: counted checks, exit
# statuses and the sample store. Before sourcing, a script sets SO (a shared-object store
# folder below the Flash Player folder), SYS (the settings store), STORE_TOP (the folder
# that holds both, emptied by make_store) and, where the system makes links, OUTSIDE (a
# folder outside the stores that a link inside the store points at).
failures=0 passes=0

check() {  # description, command...
  local what=$1; shift
  if "$@"; then passes=$((passes + 1)); else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
status_is() { local want=$1; shift; "$@" >/dev/null 2>&1; [ $? -eq "$want" ]; }

# Three domains in the shared-object store (one in upper case, one local), the settings
# store's site and root file, and (with OUTSIDE) a cookie outside reached through a link.
make_store() {
  rm -rf "$STORE_TOP"
  mkdir -p "$SO/www.news.example/articles/player.swf" "$SO/#localWithNet/app.swf" "$SO/Shop.Example.ORG/x.swf" \
           "$SYS/#www.news.example"
  printf '%0100d' 0 > "$SO/www.news.example/articles/player.swf/prefs.sol"
  printf '%02000d' 0 > "$SO/www.news.example/articles/player.swf/state.sol"
  printf 'x' > "$SO/#localWithNet/app.swf/local.sol"
  printf 'yy' > "$SO/Shop.Example.ORG/x.swf/cart.sol"
  printf 'z' > "$SYS/#www.news.example/settings.sol"
  printf 's' > "$SYS/settings.sol"
  if [ -n "${OUTSIDE:-}" ]; then
    mkdir -p "$OUTSIDE"
    printf 'keep me' > "$OUTSIDE/precious.sol"
    ln -s "$OUTSIDE" "$SO/Shop.Example.ORG/x.swf/escape"
  fi
}

# The last line: how many checks passed and failed; the status says whether all passed.
summary() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
