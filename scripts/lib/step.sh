# The headings of a script's steps. Sourced, not run:
#   step TITLE    prints the heading of the next step, after the seconds the previous one took,
#                 so that a slow step shows in the log
step() {
  [[ -n ${step_started:-} ]] && printf '(%d s)\n' $((SECONDS - step_started))
  step_started=$SECONDS
  printf '\n== %s\n' "$*"
}
