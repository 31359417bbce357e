#!/usr/bin/env bash
# Installs what is needed, then, stopping at the first failure:
#   0. checks the layout of the C++ sources (tools/check-format.sh);
#   1. builds the fuzz targets (clang; the fuzz preset, build-fuzz/) and runs each for a
#      short while on its seeds;
#   2. builds everything (the default preset, build-default/) and runs every test: the
#      tests of each layer, the examples, the tree installed into a staging folder and the
#      Debian package with lintian;
#   3. builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
#      (-fno-sanitize-recover=all; the asan preset, build-asan/) and runs every test under them.
# The output ends with the sanitizer build's ctest summary. MK61X_WARNINGS_AS_ERRORS=ON in
# the environment (as CI sets it) turns compiler warnings into errors; CMAKE_BUILD_PARALLEL_LEVEL
# sets how many jobs the builds and the test runs use (default: one for each CPU).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

# 0. The sources' layout: every C++ file as .clang-format lays it out.
tools/check-format.sh

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# 1. Fuzz runs, all targets at once. What a run finds goes to a scratch directory, never
#    into fuzz/corpus/; an input that makes a target fail is kept in build-fuzz/.
fuzz_seconds=${MK61X_FUZZ_SECONDS:-25}  # per target
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
names=()
pids=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  build-fuzz/mk61x_fuzz_"$name" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$name-" "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done
fuzz_failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name.log")
    echo "fuzz $name: ${executions:-?} executions in ${fuzz_seconds} s, no finding"
  else
    tail -n 80 "$scratch/$name.log"
    echo "fuzz $name: FAILED (input kept in build-fuzz/)"
    fuzz_failed=1
  fi
done
[ "$fuzz_failed" -eq 0 ]

# 2. The normal build and its tests.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# 3. The sanitizer build and its tests, the window's included. Unoptimised: it builds in half
#    the time, which keeps the whole command within its time on a two-core machine.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
