#!/usr/bin/env bash
# Starts the window on a virtual X screen, waits for it to appear and saves a picture of the
# whole screen. Arguments after the picture go to the program (a program file to load);
# relative names are taken from the repository's root.
#   tools/screenshot.sh [program [picture [argument...]]]    defaults: build-release/mk61x, shot.png
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-release/mk61x}")
picture=$(realpath -m "${2:-shot.png}")
wait_seconds=${MK61X_SHOT_WAIT:-3}
shift $(($# < 2 ? $# : 2))

# Fresh folders for the window's settings and session: it starts as at a first start.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" "${@:4}" &
  window=$!
  sleep "$3"
  import -window root "$2"
  kill "$window"
  wait "$window" 2>/dev/null || true
' screenshot "$program" "$picture" "$wait_seconds" "$@"
echo "screenshot: $picture"
