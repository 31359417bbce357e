#!/usr/bin/env bash
# Installs what is needed, builds mk61x and starts the window. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
if [ -x build/mk61x ]; then
  exec build/mk61x "$@"
fi
echo "mk61x: the window is not built yet; the headless runner is build/mk61x-cli" >&2
if [ -x build/mk61x-cli ]; then exec build/mk61x-cli --help; fi
