#!/usr/bin/env bash
# Builds a Release tree in build-bench (the bench preset) and runs the benchmarks: the engine kernels against
# their native loops, loading and write-back against one pass of the loop, the text side
# against copying lines (mk61x-bench; arguments go to it, e.g. --benchmark_filter=engine/),
# then mk61x-cli as a whole process on a long run and on a short one.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"

"$build/mk61x-bench" --benchmark_counters_tabular=true "$@"

# The whole process: start-up, reading the program list, the run and printing the results.
cli="$build/mk61x-cli"

# "best mean" wall times in nanoseconds of RUNS runs of a command.
wall_times() {
  local runs=$1 best=0 total=0 i start elapsed
  shift
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null
    elapsed=$(($(date +%s%N) - start))
    total=$((total + elapsed))
    if ((i == 0 || elapsed < best)); then best=$elapsed; fi
  done
  echo "$best $((total / runs))"
}

steps_of() {
  "$cli" run "$1" --hex --json | sed -n 's/.*"steps_executed":\([0-9]*\).*/\1/p'
}

report() {  # label steps best mean runs
  awk -v f="$1" -v s="$2" -v b="$3" -v m="$4" -v r="$5" 'BEGIN {
    printf "  %-44s %10s steps  best %9.3f ms  mean %9.3f ms of %2d runs", f, s, b / 1e6, m / 1e6, r
    if (s >= 1000000) printf "  %6.1f M steps/s", s / b * 1e3
    printf "\n" }'
}

echo
echo "mk61x-cli as a whole process, wall time:"
read -r best mean < <(wall_times 20 "$cli" --version)
report "--version (the process alone)" "-" "$best" "$mean" 20
for case in "bench/cli/hundred_million_steps.61 3" "bench/cli/ten_steps.61 20"; do
  read -r file runs <<<"$case"
  steps=$(steps_of "$file")
  read -r best mean < <(wall_times "$runs" "$cli" run "$file" --hex --max-steps 1000000000)
  report "run $file --hex" "$steps" "$best" "$mean" "$runs"
done
