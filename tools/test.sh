#!/usr/bin/env bash
# Installs what is needed, then, stopping at the first failure:
#   1. builds the fuzz targets (clang) and runs each for a short while on its seeds;
#   2. builds everything and runs every test;
#   3. builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
#      (-fno-sanitize-recover=all) and runs every test under them.
# The output ends with the sanitizer build's ctest summary.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# 1. Fuzz runs, all targets at once. What a run finds goes to a scratch directory, never
#    into fuzz/corpus/; an input that makes a target fail is kept in build-fuzz/.
fuzz_seconds=${MK61X_FUZZ_SECONDS:-25}  # per target
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMK61X_FUZZ=ON \
  -DMK61X_BUILD_UI=OFF -DMK61X_BUILD_TESTS=OFF -DMK61X_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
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
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

# 3. The sanitizer build and its tests, the window's included. Unoptimised: it builds in half
#    the time, which keeps the whole command within its time on a two-core machine.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMK61X_SANITIZE=ON -DMK61X_BUILD_UI=ON \
  -DMK61X_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
