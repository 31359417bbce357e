#!/usr/bin/env bash
# Builds a Release tree in build-bench and runs the benchmarks: the engine kernels against
# their native loops, loading and write-back against one pass of the loop, the text side
# against copying lines, and mk61x-cli as a whole process. Arguments go to mk61x-bench
# (for instance --benchmark_filter=engine/).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK61X_BUILD_UI=OFF >/dev/null
cmake --build "$build" --target mk61x-bench -j "$(nproc)"

"$build/mk61x-bench" --benchmark_counters_tabular=true "$@"
