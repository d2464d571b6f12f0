# The per-machine cache of the project: builds that take long (Qt, Wine prefixes, Qt's source),
# kept outside the source tree and shared by every checkout. Sourced:
#   misere_cache            the folder, ~/.cache/misere-heaps unless MISERE_CACHE names another
#   strip_comments MARK     copies standard input without its blank lines and the lines that
#                           start with MARK, so that a key made of a file ignores its comments
#   mark_cache_used ENTRY   stamps ENTRY as used now
#   prune_cache ENTRY...    removes the old entries this project's Windows build made (below)
#   with_cache_lock NAME COMMAND...
#                           runs COMMAND (a function of the caller's shell, whose variables it
#                           may set) while holding the cache's lock NAME: a second script that
#                           asks for the same lock waits until the first is done, and then finds
#                           what the first one built
#
# What prune_cache removes: a Windows build's Qt (qt-*-mingw-*) or test prefix (wine-tests-*),
# finished or left half made (*.work), that is not one of the ENTRY arguments (the ones the
# current keys name) and was last used more than 30 days ago: by its stamp, or the folder's own
# time when it has none. Nothing else in the folder is touched: Qt's source and the web build's
# Qt (qt-*-wasm-*) are kept whatever their age.

misere_cache=${MISERE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/misere-heaps}
misere_cache_days=30

strip_comments() {
  grep -v -E -e "^[[:space:]]*($1|$)" || true
}

mark_cache_used() {
  touch "$1/.last-used"
}

prune_cache() {
  local entry current stamp keep
  [[ -d $misere_cache ]] || return 0
  for entry in "$misere_cache"/qt-*-mingw-* "$misere_cache"/wine-tests-*; do
    [[ -e $entry ]] || continue
    keep=false
    for current; do
      [[ $entry == "$current" || $entry == "$current.work" ]] && keep=true
    done
    $keep && continue
    stamp=$entry
    [[ -f $entry/.last-used ]] && stamp=$entry/.last-used
    if [[ -n $(find "$stamp" -maxdepth 0 -mtime +"$misere_cache_days") ]]; then
      echo "Cache: removing $entry, unused for more than $misere_cache_days days"
      rm -rf "$entry"
    fi
  done
}

with_cache_lock() { # NAME COMMAND...
  local name=$1 lock status=0
  shift
  mkdir -p "$misere_cache" || return 1
  exec {lock}>"$misere_cache/$name.lock" || return 1
  flock "$lock" || return 1
  "$@" || status=$?
  exec {lock}>&-
  return $status
}
