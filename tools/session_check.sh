#!/usr/bin/env bash
# The window's session as a user meets it, on a virtual X screen with a window manager
# (openbox), driven with xdotool: a program, registers and X typed, the window closed by the
# window manager (Alt+F4), started again: all three are back. Then a change, the program
# killed 5 s later: the change is back too. Then --fresh: a first start, the old session kept
# as its backup. Pictures of the screen after each step go into the folder, with the session
# files; each check prints "ok" or "FAILED", and the script fails when one does.
#   tools/session_check.sh [program [folder]]    defaults: build-release/mk61x, build-release/session-check
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-release/mk61x}")
folder=$(realpath -m "${2:-build-release/session-check}")

if [ -z "${MK61X_ON_VIRTUAL_SCREEN:-}" ]; then
  command -v openbox >/dev/null || { echo "session_check: openbox is missing (tools/install-deps.sh)" >&2; exit 77; }
  rm -rf "$folder"
  mkdir -p "$folder"
  exec xvfb-run -a -s "-screen 0 1024x768x24" env MK61X_ON_VIRTUAL_SCREEN=1 "$0" "$program" "$folder"
fi

# A fresh home for the window's settings and session, as for every test.
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config
session=$XDG_DATA_HOME/mk61x/session.json
# shellcheck source=tools/window_driver.sh
source tools/window_driver.sh
openbox &
manager=$!
app=
trap 'kill "$app" "$manager" 2>/dev/null || true' EXIT
sleep 1

failed=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then echo "session_check: ok: $what"; else echo "session_check: FAILED: $what"; failed=1; fi
}
shot() {
  import -window root "$folder/$1.png"
  echo "session_check: $folder/$1.png"
}
# What the session file holds of the program editor, the register editor and X.
holds() { grep -qF -- "$1" "$session"; }

start
shot 01-first-start
click 540 200  # ProgramEditor
xdotool key ctrl+a Delete
type_line '1'
type_line '2'
type_line '+'
click 340 150  # RegisterEditor
type_line '0:  5'
click 135 50   # the X box
xdotool key ctrl+a
xdotool type --delay 40 '7'
shot 02-typed
close_by_the_manager
check "closing by the window manager wrote the session" test -s "$session"
check "the session holds the program" holds '"text":"1\n2\n+\n"'
check "the session holds the registers" holds '"text":"0:  5\n"'
check "the session holds X" holds '"x":"7"'

start
shot 03-restored
# The texts the restored window shows, as the clipboard takes them from each box.
read_box() {  # read_box X Y: select all in the control at X,Y and copy
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || xsel -ob 2>/dev/null || echo "(no clipboard tool)"
}
if command -v xclip >/dev/null || command -v xsel >/dev/null; then
  check "the restored program editor shows the program" test "$(read_box 540 200)" = $'1\n2\n+'
  check "the restored X box shows 7" test "$(read_box 135 50)" = 7
fi

# A change, then the program killed 5 s later: the change was written meanwhile.
click 135 50
xdotool key ctrl+a
xdotool type --delay 40 '123'
sleep 5
kill -9 "$app"
wait "$app" 2>/dev/null || true
check "a change 5 s before a kill is in the session" holds '"x":"123"'
start
shot 04-after-the-kill
close_by_the_manager

# --fresh: a first start; the session it replaces kept as the backup, then saved as usual.
cp "$session" "$folder/session-before-fresh.json"
start --fresh
shot 05-fresh
check "--fresh kept the old session as its backup" cmp -s "$session.bak" "$folder/session-before-fresh.json"
click 135 50
xdotool type --delay 40 '9'
sleep 2
check "after a change the new session is saved" holds '"x":"9"'
check "the new session starts from the first start's program" holds '"text":"stop\ngoto\n0"'
close_by_the_manager

cp -r "$XDG_DATA_HOME/mk61x" "$folder/session-files"
exit $failed
