# A desktop session with the Orca screen reader listening, on the display in DISPLAY, for a
# program to be heard. Sourced, not run, inside a D-Bus session of its own (dbus-run-session),
# whose HOME and XDG folders are private to it:
#   source scripts/lib/orca-session.sh
#   start_orca_session WORKDIR   starts the accessibility bus, speech, a window manager and Orca;
#                                Orca's log, whose "SPEECH OUTPUT:" lines are what it speaks, is
#                                WORKDIR/orca.log; returns 1 when Orca did not come up
#   stop_orca_session            ends them all (call it from the caller's EXIT trap)

ORCA_SESSION_PIDS=()

start_orca_session() {
  local dir=$1
  # Speech goes to the dummy output module: Orca speaks as ever and its log says what, while no
  # sound device is needed.
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
  # Started now rather than on the first request, so that Qt finds the bus when the game starts.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/at-spi.log" 2>&1 &
  ORCA_SESSION_PIDS+=($!)
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
  gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
  openbox >"$dir/openbox.log" 2>&1 &
  ORCA_SESSION_PIDS+=($!)
  # Orca writes its log through a terminal line by line; to a plain file it writes in blocks.
  script -qfec "orca --debug-file=/dev/tty" "$dir/orca.log" </dev/null >/dev/null 2>&1 &
  ORCA_SESSION_PIDS+=($!)
  # Orca is ready once its event loop runs: Orca 43 logs "Starting registry" then, Orca 48
  # "Starting Atspi main event loop". On a loaded machine its start has taken over 20 s.
  local waited
  for waited in $(seq 600); do
    grep -q -E "ORCA: Starting (registry|Atspi main event loop)" "$dir/orca.log" \
      2>/dev/null && return 0
    sleep 0.1
  done
  echo "Orca did not start within 60 s; the end of its log:" >&2
  tail -20 "$dir/orca.log" >&2
  return 1
}

stop_orca_session() {
  local pid
  for pid in "${ORCA_SESSION_PIDS[@]}"; do
    # script's children (Orca) end with it; speech-dispatcher was started by Orca's speech
    # library and ends with the session's bus.
    pkill -TERM -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  ORCA_SESSION_PIDS=()
}
