#!/usr/bin/env bash
# The keypad's pictures of the README, taken on a virtual X screen with xdotool driving the
# window as a user does: the keypad beside the main window after 2 В↑ 3 +; ПРГ after three
# codes; ЕГГОГ with its cause as a tool tip; the keyboard map shown over the keys while Ctrl
# is held. Each picture is the screen cut to the two windows.
#   tools/keypad_screenshots.sh [program [folder]]    defaults: build-default/mk61x, docs/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-default/mk61x}")
folder=$(realpath -m "${2:-docs/screenshots}")

if [ -z "${MK61X_ON_VIRTUAL_SCREEN:-}" ]; then
  mkdir -p "$folder"
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config MK61X_ON_VIRTUAL_SCREEN=1 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$folder"
  exit
fi

pause() { sleep "${1:-0.4}"; }
# The main window stands at 1, 116 and the keypad beside it; the rest of the screen is cut off.
shot() {
  import -window root -crop 1180x480+0+110 +repage "$folder/$1.png"
  echo "keypad picture: $folder/$1.png"
}
keys() {
  xdotool windowfocus "$keypad"
  xdotool key --delay 80 "$@"
  pause
}

"$program" --keypad &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
# The keypad's caption is "mk61x keypad", or its translation, which the window speaks.
keypad=$(xdotool search --sync --onlyvisible --name '^mk61x(:| keypad)' | head -1)
pause 1

keys 2 Return 3 plus
shot keypad-2-enter-3-plus

keys f e 2 Return 3  # F ВП: ПРГ, then 2 В↑ 3
shot keypad-programming

keys f s 1 Return 0 slash  # F /-/: АВТ, then 1 В↑ 0 ÷
xdotool mousemove --window "$keypad" 24 30
pause 2.5
shot keypad-error

xdotool mousemove --window "$keypad" 300 400
xdotool windowfocus "$keypad"
xdotool keydown Control_L
pause
shot keypad-keyboard-map
xdotool keyup Control_L
