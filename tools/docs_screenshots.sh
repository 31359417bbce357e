#!/usr/bin/env bash
# The pictures of docs/screenshots/ that show what the window keeps and tells, taken on a
# virtual X screen with a window manager (openbox) and xdotool, each with fresh settings and
# session folders:
#   session_restored.png   quadratic.61 stored and run with registers typed, the window closed
#                          and started again: the program, the listing, the registers and X back
#   elided_x.png           X = 1E-50, longer than its box: the elision mark and the tool tip
#   register_warning.png   a register line named for another register, underlined, its reason
#                          as the tool tip
#   open_dialog.png        the program load button's dialog, in Russian
#   tools/docs_screenshots.sh [program [folder]]    defaults: build-release/mk61x, docs/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-release/mk61x}")
folder=$(realpath -m "${2:-docs/screenshots}")
examples=$(realpath examples)

if [ -z "${MK61X_ON_VIRTUAL_SCREEN:-}" ]; then
  command -v openbox >/dev/null || { echo "docs_screenshots: openbox is missing (tools/install-deps.sh)" >&2; exit 77; }
  mkdir -p "$folder"
  exec xvfb-run -a -s "-screen 0 1024x768x24" env MK61X_ON_VIRTUAL_SCREEN=1 "$0" "$program" "$folder"
fi

home=$(mktemp -d)
# shellcheck source=tools/window_driver.sh
source tools/window_driver.sh
openbox &
manager=$!
app=
trap 'kill "$app" "$manager" 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 1

fresh_home() {
  rm -rf "$home"/*
  export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
}
# The window with its frame, and what stands over it (a tool tip, a dialog).
shot() {  # shot NAME
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 55))+$((X - 10))+$((Y - 45))" +repage "$folder/$1"
  echo "docs_screenshots: $folder/$1"
}
rest_on() {  # the mouse rests on a place until its tool tip shows
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool mousemove --window "$window" "$(($1 + 1))" "$2"
  sleep 1.8
}

# A session, closed and restored.
fresh_home
start "$examples/quadratic.61"
click 345 375  # StoreProgramButton
sleep 1
click 340 150  # RegisterEditor
type_line '0:  0'
type_line '1:  -5'
type_line '2:  6'
click 20 215   # ReturnButton
click 135 282  # RunButton
sleep 1
close_by_the_manager
start
shot session_restored.png
close_by_the_manager

# X = 1E-50.
fresh_home
start
click 345 375  # StoreProgramButton: "stop", "goto", "0"
sleep 1
click 135 50   # the X box
xdotool key ctrl+a
xdotool type --delay 40 '1E-50'
click 135 282  # RunButton
sleep 1
click 540 200  # away from the box, which shows its mark when not typed in
rest_on 135 50
shot elided_x.png

# A register line named for another register.
click 340 150
xdotool key ctrl+a Delete
for line in '0:  1.5' '1:  -2' '2:  0' '3:  0' '4:  0' '5:  0' 'a:  9.99E+99'; do type_line "$line"; done
click 140 375  # StoreRegistersButton
sleep 1
rest_on 300 128  # the seventh line
shot register_warning.png

# The open dialog of the program load button, in the examples' folder.
close_by_the_manager
cd "$examples"
start
click 140 340  # LoadProgramButton
sleep 1.5
window=$(xdotool search --sync --onlyvisible --name 'Open program' | head -1)
shot open_dialog.png
xdotool key Escape
sleep 0.5
close_by_the_manager
