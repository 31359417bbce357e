#!/usr/bin/env bash
# Installs what is needed, builds mk61x as it ships (the release preset, in build-release/)
# and starts the window. Arguments go to the program: a program file loads into its editor.
# Where there is no display to open the window on, it says so, as mk61x does, before it
# installs or builds anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "mk61x: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
    "mk61x-cli runs programs without one" >&2
  echo "start: build it alone with: cmake --preset release && cmake --build --preset release --target mk61x-cli" >&2
  exit 1
fi
"$root/tools/install-deps.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release
)
if [ -x "$root/build-release/mk61x" ]; then
  exec "$root/build-release/mk61x" "$@"
fi
echo "mk61x: the window is not built (Qt 6 Widgets missing?); the headless runner is build-release/mk61x-cli" >&2
exec "$root/build-release/mk61x-cli" --help
