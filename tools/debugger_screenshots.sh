#!/usr/bin/env bash
# The README's pictures of the debugger, taken on a virtual X screen with the window driven
# by xdotool as a user would drive it: a breakpoint with a condition and its tool tip, the
# paper tape after a loop of 20 passes, and the failing source line marked in the editor
# with its cause. The window comes up at its fixed place (1, 116); the clicks aim at its
# controls there.
#   tools/debugger_screenshots.sh [program [folder]]   defaults: build-default/mk61x, docs/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-default/mk61x}")
folder=$(realpath -m "${2:-docs/screenshots}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$folder"

cat >"$work/count.61" <<'TEXT'
; R0 + 1 в R0, пока условие не остановит счёт
loop:   П-x0
        1
        +
        x-П0
        БП
        loop
TEXT
cat >"$work/twenty.61" <<'TEXT'
; 20 проходов цикла: П-x0 и FL0 двадцать раз
        2
        0
        x-П0
loop:   П-x0
        FL0
        loop
        С/П
TEXT
cat >"$work/divide.61" <<'TEXT'
; 10 : 0 - деление на ноль в строке 5
        1
        0
        Cx
        :
        С/П
TEXT

# One window, driven by the steps of a shot: "FILE STEPS PICTURE".
shot() {
  XDG_DATA_HOME="$work/data-$3" XDG_CONFIG_HOME="$work/config-$3" \
    xvfb-run -a -s "-screen 0 1280x600x24" bash -c '
      set -e
      "$1" "$2" 2>/dev/null &
      window=$!
      sleep 2
      xdotool mousemove 346 491 click 1   # "Сохранение программы в МК-61."
      sleep 1
      eval "$3"
      import -window root "$4"
      kill "$window"
      wait "$window" 2>/dev/null || true
    ' shot "$program" "$work/$1" "$2" "$folder/$3"
  echo "screenshot: $folder/$3"
}

# The condition from line 0's menu, F5 to the halt, the mouse resting on the line.
shot count.61 '
  xdotool mousemove 700 164 click 3; sleep 1
  xdotool key Down Down Return; sleep 1
  xdotool type "R0=5"; xdotool key Return; sleep 1
  xdotool mousemove 700 164 click 1; sleep 0.5   # the window takes the keys and shows tool tips once active
  xdotool key F5; sleep 2
  xdotool mousemove 300 300 click 1; sleep 0.5
  xdotool mousemove 690 164; sleep 0.3; xdotool mousemove 700 165; sleep 2
' conditional_breakpoint.png

# F11 opens the debugger, the tape switched on there, В/0 and С/П.
shot twenty.61 '
  xdotool mousemove 300 300 click 1; sleep 0.5
  xdotool key F11; sleep 1
  xdotool mousemove 845 203 click 1; sleep 0.5   # the switch of the tape
  xdotool mousemove 21 331 click 1; sleep 0.5
  xdotool mousemove 135 398 click 1; sleep 2
' paper_tape.png

# С/П, then the mouse rests on line 5 of the editor.
shot divide.61 '
  xdotool mousemove 135 398 click 1; sleep 1
  xdotool mousemove 300 300 click 1; sleep 0.5
  xdotool mousemove 470 220; sleep 0.3; xdotool mousemove 480 221; sleep 2
' error_line.png
