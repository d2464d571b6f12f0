# What a script needs, checked before it starts its long steps. Sourced, not run:
#   require_commands COMMAND:PACKAGE ...   fails naming the Debian packages of missing commands
#   preflight_only "$@"                    ends the script when it was called with --preflight,
#                                          so that the test command can check every step first
require_commands() {
  local need missing=()
  for need; do
    command -v "${need%%:*}" >/dev/null || missing+=("${need%%:*} (Debian package ${need#*:})")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  printf 'Missing: %s\n' "${missing[@]}" >&2
  echo "scripts/install-deps.sh test installs them." >&2
  exit 1
}

preflight_only() {
  [[ ${1:-} == --preflight ]] && exit 0
  return 0
}
