# The game's window under Wine, seen and clicked as a player would, through the X display. Sourced
# after wine-prefix.sh and the packages' facts (windows-packages.sh, written by CMake), with
# DISPLAY set:
#   start_windows_game EXE         starts the game in WINEPREFIX; sets GAME_PID and GAME_WINDOW,
#                                  and checks that its caption is the game's and that no box
#                                  opened with it
#   click_in_game X Y              a left click at (X, Y) of the window's client area, in the
#                                  display's pixels
#   wait_for_box                   waits for a message box of the game to open; sets BOX_WINDOW
#   screenshot_game PNG            takes a screenshot and checks that the window shows itself
#   close_game                     closes the window as a player would and checks the exit code;
#                                  game_dpi tells it the display's scale (96, the default, is 100 %)
#   require_display                fails unless DISPLAY names a display
# Every wait ends: after 20 s for a window, 30 s for the game to end once its window is closed.
source "$(dirname "${BASH_SOURCE[0]}")/step.sh"

require_display() {
  [[ -n ${DISPLAY:-} ]] || fail "$(basename "$0") needs a display (DISPLAY)"
}

wait_for_window() {
  local name=$1 window
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1) || true
    [[ -n $window ]] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# Text for xdotool's search, which takes a regular expression, with its characters taken literally.
literally() {
  sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1"
}

# A normal start shows the window and nothing else: no box (a missing font, a failed setting).
start_windows_game() {
  local exe=$1 caption
  wine64 "$exe" &
  GAME_PID=$!
  GAME_WINDOW=$(wait_for_window "^$(literally "$game_title")") ||
    fail "the game's window did not open"
  # The first paint comes after the window is mapped.
  sleep 1
  caption=$(xdotool getwindowname "$GAME_WINDOW")
  [[ $caption == "$game_caption" ]] ||
    fail "the window's caption is '$caption', not '$game_caption'"
  local box
  box=$(xdotool search --onlyvisible --name '^Misere$' 2>/dev/null | head -1) || true
  [[ -z $box ]] || fail "a box opened as the game started: $(xdotool getwindowname "$box")"
}

click_in_game() {
  xdotool mousemove --window "$GAME_WINDOW" "$1" "$2" click 1
  sleep 0.3
}

# A window that did not draw would leave its place on the screen black, as the virtual display
# starts; the window's face is a light grey.
screenshot_game() {
  local png=$1 geometry brightness
  import -window root "$png"
  geometry=$(xdotool getwindowgeometry --shell "$GAME_WINDOW" |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 } END { print v["WIDTH"] "x" v["HEIGHT"] "+" v["X"] "+" v["Y"] }')
  brightness=$(convert "$png" -crop "$geometry" -colorspace Gray -format '%[fx:round(100*mean)]' info:)
  [[ $brightness -ge 50 ]] ||
    fail "the game's window ($geometry) is dark in $png ($brightness % bright): it did not draw"
}

# Every box of the game is titled after the program file, "Misere".
wait_for_box() {
  BOX_WINDOW=$(wait_for_window '^Misere$') || fail "no message box opened"
}

# Waits at most SECONDS for the process PID to end; its exit status in WAITED_STATUS.
wait_for_exit() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  WAITED_STATUS=0
  wait "$pid" || WAITED_STATUS=$?
}

close_game() {
  # Alt+F4, which Wine turns into the close command of the window's system menu, after a click
  # on the panel's empty top that gives the window the keyboard (there may be no window manager
  # to activate it).
  local scale=${game_dpi:-96}
  click_in_game $((800 * scale / 96)) $((8 * scale / 96))
  xdotool key --clearmodifiers alt+F4
  wait_for_exit "$GAME_PID" 30 || fail "the game did not end within 30 s after Alt+F4"
  [[ $WAITED_STATUS -eq 0 ]] ||
    fail "the game ended with exit code $WAITED_STATUS after its window was closed"
}
