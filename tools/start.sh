#!/usr/bin/env bash
# Installs what is needed, builds mk61x as it ships (the release preset, in build-release/)
# and starts the window. Arguments go to the program: a program file loads into its editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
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
