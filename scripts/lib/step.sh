# The headings of a script's steps, and how a step fails. Sourced, not run:
#   step TITLE    prints the heading of the next step, after the seconds the previous one took,
#                 so that a slow step shows in the log
#   fail MESSAGE  ends the script, saying "FAILED: MESSAGE" on standard error
# A command that fails outside a condition ends a script run with errexit; it is named on the way
# out, so that no script stops without saying why. errtrace (-E) hands the trap down to functions,
# command substitutions and subshells, where bash would otherwise end the script in silence.
set -E
step() {
  [[ -n ${step_started:-} ]] && printf '(%d s)\n' $((SECONDS - step_started))
  step_started=$SECONDS
  printf '\n== %s\n' "$*"
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

trap 'echo "FAILED: $BASH_COMMAND (exit status $?, line $LINENO of ${BASH_SOURCE[0]:-$0})" >&2' ERR
