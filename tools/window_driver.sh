# Sourced by the scripts that drive the window on a virtual X screen with a window manager
# (tools/session_check.sh, tools/docs_screenshots.sh): the window started and closed as a user
# does it, clicks on its controls and lines typed into them. Set `program` before starting.

# Starts the window with the arguments given; `app` is its process, `window` its X window.
start() {
  "$program" "$@" &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name 'mk61x' | head -1)
  sleep 1.5
}

# The window manager closes the window, as the title bar's close button does, and the
# program ends.
close_by_the_manager() {
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  wait "$app" || true
}

# A click at a place given in the client area's coordinates.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}

type_line() {
  xdotool type --delay 40 "$1"
  xdotool key Return
}
