#!/usr/bin/env bash
# A whole session with the window on a virtual X screen, driven with xdotool as a user
# drives it: a program typed into the editor, stored, run; a run that fails; a long run
# halted with Esc; the program saved through the save dialog; a result too long for its box;
# a long program loaded and stored, its progress shown. A picture of the screen is saved
# after each step, and the saved file is shown in hex at the end.
#   tools/window_session.sh [program [folder]]    defaults: build-release/mk61x, build-release/session-shots
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-release/mk61x}")
folder=$(realpath -m "${2:-build-release/session-shots}")

if [ -z "${MK61X_ON_VIRTUAL_SCREEN:-}" ]; then
  mkdir -p "$folder"
  exec xvfb-run -a -s "-screen 0 1024x768x24" env MK61X_ON_VIRTUAL_SCREEN=1 "$0" "$program" "$folder"
fi

# Fresh folders for the window's settings and session: the session is none the user's.
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config

pause() { sleep "${1:-0.5}"; }
shot() {
  import -window root "$folder/$1.png"
  echo "session: $folder/$1.png"
}
# Places are the client-area coordinates of the window's controls.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  pause 0.3
}
# xdotool types a letter that the keyboard map lacks (Cyrillic) by mapping it to a spare key
# for the moment of the key press; typed as fast as Latin letters, some arrive after the map
# has moved on and are lost. Such letters go one at a time, each with time to arrive.
export LC_ALL=C.UTF-8
type_text() {
  local text=$1 run='' ch i
  for ((i = 0; i < ${#text}; i++)); do
    ch=${text:i:1}
    if [[ $ch == [[:ascii:]] ]]; then
      run+=$ch
      continue
    fi
    [ -n "$run" ] && xdotool type --delay 40 "$run"
    run=''
    xdotool type --delay 150 "$ch"
    pause 0.1
  done
  [ -n "$run" ] && xdotool type --delay 40 "$run"
  return 0
}
keys() { xdotool key --delay 60 "$@"; }
# One line after another, each ended with Enter.
type_lines() {
  local line
  for line in "$@"; do
    type_text "$line"
    keys Return
  done
}

"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true; rm -rf "$home"' EXIT
window=$(xdotool search --sync --onlyvisible --name '^mk61x' | head -1)
pause 1
shot 01-start

# The program: the sum of the squares 1..n, n in X, each partial sum shown by "Output".
click 540 200  # ProgramEditor
keys ctrl+a Delete
type_lines '; сумма квадратов 1..n, n в X' 'x-П0' 'Cx' 'x-П9' '10: ИП0' 'Fx^2' 'ИП9' '+' 'x-П9' 'out' 'FL0' '10' \
  'ИП9' 'С/П'
shot 02-typed

# StoreProgramButton; the picture at once, while the assembler walks the lines.
xdotool mousemove --window "$window" 345 375 click 1
shot 03-storing
pause 1.5
shot 04-stored

click 135 50  # the X box
keys ctrl+a
type_text '10'
click 215 245  # SciCheck: register values as numbers
click 135 282  # RunButton
pause
shot 05-run

# 10^300 squared is past the range: the run stops with an error, and "Error" blinks.
click 135 50
keys ctrl+a
type_text '1E300'
click 20 215   # ReturnButton: the next run starts at step 0
click 135 282  # RunButton
pause 1.4
shot 06-error

# A long run: three thousand million squares, halted with Esc while it goes on.
click 135 50
keys ctrl+a
type_text '3000000000'
click 20 215
click 135 282
pause 1.5
shot 07-running
keys Escape
pause
shot 08-halted

click 345 340  # SaveProgramButton
pause 1.5
keys ctrl+a
type_text "$folder/session.61"
pause
shot 09-save-dialog
keys Return
pause
shot 10-saved

# A result longer than its box: X = 1.23456789E25 squared shows its significant digits.
click 540 200  # ProgramEditor
keys ctrl+a Delete
type_lines 'Fx^2' 'С/П'
click 345 375  # StoreProgramButton
pause 1
click 135 50
keys ctrl+a
type_text '1.23456789E25'
click 20 215   # ReturnButton
click 135 282  # RunButton
pause
shot 11-long-x

# A long program, loaded through the open dialog and stored: the strip under "Ждите!" fills
# line by line, the banner's tool tip counting the lines.
for ((line = 0; line < 1000; line++)); do printf 'Cx\r\n'; done >"$folder/long.61"
click 140 340  # LoadProgramButton
pause 1.5
keys ctrl+a
type_text "$folder/long.61"
keys Return
pause
click 345 375  # StoreProgramButton
pause 3
xdotool mousemove --window "$window" 685 375  # over the banner, for its tool tip
pause 1.5
shot 12-storing-long
pause 12
shot 13-stored-long

kill "$app"
wait "$app" 2>/dev/null || true
trap - EXIT
rm -rf "$home"
echo "session: $folder/session.61"
od -A d -t x1 -c "$folder/session.61" | head -8
