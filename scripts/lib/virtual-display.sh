# Starts Xvfb on a display number that no server holds and points DISPLAY at it. Sourced, not run:
#   source scripts/lib/virtual-display.sh
#   start_virtual_display LOG [SIZE]  starts it, logging to LOG, with a screen of SIZE pixels
#                                (1024x768 unless given); returns 1 when it cannot start, saying
#                                whether Xvfb ended, never made its display, or made it and
#                                refused clients
#   virtual_display_state        says whether the display still runs and lets clients in, for
#                                a caller whose program failed on it
#   stop_virtual_display         ends it (call it from the caller's EXIT trap)
# Sets VIRTUAL_DISPLAY (":93") and VIRTUAL_DISPLAY_PID.

VIRTUAL_DISPLAY=
VIRTUAL_DISPLAY_PID=

start_virtual_display() {
  local log=$1 size=${2:-1024x768} n probe why=
  command -v Xvfb >/dev/null || {
    echo "Xvfb is missing (Debian package xvfb)" >&2
    return 1
  }
  # The display counts as up only when a client has been let in, not when its socket exists.
  probe=$(display_probe) || {
    echo "No X client to check the virtual display with: xdpyinfo (Debian package x11-utils)" \
      "or setxkbmap (x11-xkb-utils, which xvfb brings)" >&2
    return 1
  }
  # A number is free when neither the lock file nor the socket Xvfb keeps for it exists. Letting
  # Xvfb choose one (-displayfd) now and then gave a display that clients could not reach. Another
  # program may take the same number at the same moment; then Xvfb ends and the next one is tried.
  # The display is ours once the lock file holds our Xvfb's process id: a socket alone may be the
  # other program's, about to go away with it.
  for n in $(seq 90 199); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # A server in another root (a chroot on this machine) keeps its files where these paths do not
    # reach, but its abstract socket, the one clients try first, is shared.
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    # Without -noreset Xvfb resets itself whenever its last client leaves (the probe below, or a
    # screenshot taken before the game is up), and refuses whoever connects during the reset.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset </dev/null >/dev/null 2>"$log" &
    VIRTUAL_DISPLAY_PID=$!
    for _ in $(seq 100); do
      owns_display "$n" && break
      kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
      sleep 0.1
    done
    if ! kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null; then
      # Most often another server took the number first; the next one is tried.
      why="Xvfb ended on :$n: $(cat "$log")"
    elif ! owns_display "$n"; then
      why="Xvfb ran for 10 s on :$n without holding its lock file and socket: $(cat "$log")"
    elif ! accepts_clients "$n" "$probe"; then
      # The server is ours and up, yet a client cannot get in: another number would not help.
      echo "Xvfb holds :$n but refused a client ($probe) for 10 s: $(cat "$log")" >&2
      stop_virtual_display
      return 1
    else
      VIRTUAL_DISPLAY=:$n
      export DISPLAY=$VIRTUAL_DISPLAY
      unset QT_QPA_PLATFORM WAYLAND_DISPLAY
      return 0
    fi
    stop_virtual_display
  done
  echo "Xvfb did not start on any display number in 90..199; the last try: $why" >&2
  return 1
}

# The X client that checks a display: the first of xdpyinfo and setxkbmap found.
display_probe() {
  if command -v xdpyinfo >/dev/null; then
    echo xdpyinfo
  elif command -v setxkbmap >/dev/null; then
    echo "setxkbmap -print"
  else
    return 1
  fi
}

# True once a client has connected to display n and been answered, within 10 s.
accepts_clients() {
  local n=$1 probe=$2
  for _ in $(seq 50); do
    # shellcheck disable=SC2086 # the probe is a command and its arguments, split on purpose
    timeout 5 $probe -display ":$n" >/dev/null 2>&1 && return 0
    kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

virtual_display_state() {
  local probe
  if ! kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null; then
    echo "the virtual display $VIRTUAL_DISPLAY had ended"
  elif probe=$(display_probe) && accepts_clients "${VIRTUAL_DISPLAY#:}" "$probe"; then
    echo "the virtual display $VIRTUAL_DISPLAY was up and let clients in"
  else
    echo "the virtual display $VIRTUAL_DISPLAY ran but refused clients"
  fi
}

# True when our Xvfb runs, holds the lock of display n and has made its socket.
owns_display() {
  local n=$1 holder
  kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || return 1
  holder=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock") || return 1
  [[ $holder == "$VIRTUAL_DISPLAY_PID" && -S /tmp/.X11-unix/X$n ]]
}

stop_virtual_display() {
  [[ -n $VIRTUAL_DISPLAY_PID ]] || return 0
  # An Xvfb that failed has already ended: kill finds nothing and wait returns its failure. Neither
  # may end a caller that runs under errexit, which would then stop without trying the next number.
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
  wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
  VIRTUAL_DISPLAY_PID=
  return 0
}
