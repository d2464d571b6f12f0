# The game's window under Wine, seen and clicked as a player would, through the X display. Sourced
# after wine-prefix.sh, with DISPLAY set:
#   start_windows_game EXE         starts the game in WINEPREFIX; sets GAME_PID and GAME_WINDOW
#   click_in_game X Y              a left click at (X, Y) of the window's client area
#   wait_for_box                   waits for a message box of the game to open; sets BOX_WINDOW
#   screenshot_game PNG            takes a screenshot and checks that the window shows itself
#   close_game                     closes the window as a player would and checks the exit code
#   fail TEXT                      says what went wrong and ends the script
#   require_display                fails unless DISPLAY names a display

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

require_display() {
  [[ -n ${DISPLAY:-} ]] || fail "$(basename "$0") needs a display (DISPLAY)"
}

# The window's title starts with the game's name.
game_title='^Misere Subtraction Game & Nim'

wait_for_window() {
  local name=$1 window
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1) || true
    [[ -n $window ]] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

start_windows_game() {
  local exe=$1
  wine64 "$exe" &
  GAME_PID=$!
  GAME_WINDOW=$(wait_for_window "$game_title") || fail "the game's window did not open"
  # The first paint comes after the window is mapped.
  sleep 1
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

close_game() {
  # Alt+F4, which Wine turns into the close command of the window's system menu, after a click
  # on the panel's empty top that gives the window the keyboard (there may be no window manager
  # to activate it).
  click_in_game 800 8
  xdotool key --clearmodifiers alt+F4
  local status=0
  wait "$GAME_PID" || status=$?
  [[ $status -eq 0 ]] || fail "the game ended with exit code $status after its window was closed"
}
