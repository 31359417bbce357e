#!/usr/bin/env bash
# Builds a Release tree in build-bench (the bench preset) and runs the benchmarks: the engine kernels against
# their native loops, loading and write-back against one pass of the loop, the text side
# against copying lines (mk61x-bench; arguments go to it, e.g. --benchmark_filter=engine/),
# then mk61x-cli as a whole process on a long run and on a short one, and ten runs of the
# kernel (a′) loop with their spread, each beside the loop's native form, whose ratio is
# taken round by round; then a breakpoint never reached and the two traces, side by side
# with the plain run and, when MK61X_BASELINE_CLI names an older mk61x-cli, with that one in
# the same rounds. CMAKE_BUILD_PARALLEL_LEVEL, when set, is the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

"$build/mk61x-bench" --benchmark_counters_tabular=true "$@"

# The whole process: start-up, reading the program list, the run and printing the results.
cli="$build/mk61x-cli"

# "best mean" wall times in nanoseconds of RUNS runs of a command.
wall_times() {
  local runs=$1 best=0 total=0 i start elapsed
  shift
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null || (($? == 3))  # 3: a run that --max-steps cut short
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

# Kernel (a′), П-x1 П-x2 + x-П1 FL0 with R0 = 10^7, in ten rounds. Each round times the
# whole process and, beside it, the same loop in its fastest exact native form in-process (one
# iteration of mk61x-bench's kernel benchmark), the two sides taking turns to go first, so that
# both see the machine as it is at that moment. Printed: the process's median and spread
# (slowest ÷ fastest), the native loop's median, and the median of the ten rounds' ratios,
# each of two times taken side by side. The rounds go twice: where the scheduler puts them,
# and with both sides pinned to one CPU. On a shared virtual machine a CPU can be slowed for
# minutes by work outside it, which the first placement shows and the second leaves out.
steps=$(steps_of bench/cli/fifty_million_steps.61)
native_ms() {  # PIN...: the native loop's time in milliseconds
  "$@" "$build/mk61x-bench" --benchmark_filter='^engine/a2_recall_add_store/manual_time$' --benchmark_min_time=0 \
    --benchmark_format=json | sed -n 's/.*"semantic_ms": *\([0-9.e+-]*\).*/\1/p'
}
process_ms() {  # PIN...: the whole process's wall time in milliseconds
  local start
  start=$(date +%s%N)
  "$@" "$cli" run bench/cli/fifty_million_steps.61 --hex >/dev/null
  echo $(($(date +%s%N) - start)) | awk '{ print $1 / 1e6 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
spread() { sort -g | awk 'NR == 1 { low = $1 } { high = $1 } END { print high / low }'; }
cpu=$(taskset -cp $$ | sed 's/.*: //; s/[-,].*//')
for placement in "scheduled" "on CPU $cpu"; do
  pin=()
  if [[ $placement != scheduled ]]; then pin=(taskset -c "$cpu"); fi
  rounds=()  # "process native" in milliseconds
  for ((i = 0; i < 10; i++)); do
    if ((i % 2 == 0)); then
      native=$(native_ms "${pin[@]}")
      process=$(process_ms "${pin[@]}")
    else
      process=$(process_ms "${pin[@]}")
      native=$(native_ms "${pin[@]}")
    fi
    rounds+=("$process $native")
  done
  process_median=$(printf '%s\n' "${rounds[@]}" | awk '{ print $1 }' | median)
  process_spread=$(printf '%s\n' "${rounds[@]}" | awk '{ print $1 }' | spread)
  native_median=$(printf '%s\n' "${rounds[@]}" | awk '{ print $2 }' | median)
  ratio=$(printf '%s\n' "${rounds[@]}" | awk '{ print $1 / $2 }' | median)
  ratio_spread=$(printf '%s\n' "${rounds[@]}" | awk '{ print $1 / $2 }' | spread)
  awk -v f="run fifty_million_steps.61, $placement" -v s="$steps" -v m="$process_median" -v d="$process_spread" \
    -v n="$native_median" -v r="$ratio" -v rd="$ratio_spread" 'BEGIN {
      printf "  %-44s %10s steps  median %7.1f ms  spread %.2f of 10 runs  %6.1f M steps/s  %.2f × native %.1f ms (side by side, ratios spread %.2f)\n",
        f, s, m, d, s / m / 1e3, r, n, rd }'
done
read -r best mean < <(wall_times 3 "$cli" run bench/cli/fifty_million_steps.61 --hex --max-steps 5000000 --trace=/dev/null)
report "the same, --trace=/dev/null, 5 000 000 steps" 5000000 "$best" "$mean" 3

# A breakpoint that is never reached against the same run without it, and the JSON trace
# against the text trace, in ten rounds that take turns; with MK61X_BASELINE_CLI the older
# build runs in the same rounds. Printed: each case's median and its ratio to the plain run
# (the breakpoint) or to the text trace (JSON), round by round.
side_by_side() {  # LABEL BASE-ARGS -- CASE-ARGS: medians of both and of their ratio
  local label=$1 base=$2 case=$3 cli_path=$4 i b c rows=()
  for ((i = 0; i < 10; i++)); do
    if ((i % 2 == 0)); then
      b=$(timed "$cli_path" $base); c=$(timed "$cli_path" $case)
    else
      c=$(timed "$cli_path" $case); b=$(timed "$cli_path" $base)
    fi
    rows+=("$b $c")
  done
  local bm cm r
  bm=$(printf '%s\n' "${rows[@]}" | awk '{ print $1 }' | median)
  cm=$(printf '%s\n' "${rows[@]}" | awk '{ print $2 }' | median)
  r=$(printf '%s\n' "${rows[@]}" | awk '{ print $2 / $1 }' | median)
  awk -v f="$label" -v b="$bm" -v c="$cm" -v r="$r" 'BEGIN {
    printf "  %-58s %8.1f ms against %8.1f ms: %.2f×\n", f, c, b, r }'
}
timed() {
  local start
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  echo $(($(date +%s%N) - start)) | awk '{ print $1 / 1e6 }'
}
echo
echo "Debugging at the speed of the plain run (side by side, medians of 10 rounds):"
clis=("$cli")
if [[ -n ${MK61X_BASELINE_CLI:-} ]]; then clis+=("$MK61X_BASELINE_CLI"); fi
fifty=bench/cli/fifty_million_steps.61
for c in "${clis[@]}"; do
  side_by_side "$c: --break 11999 (never reached) / plain" "run $fifty --hex" "run $fifty --hex --break 11999" "$c"
  side_by_side "$c: --trace=/dev/null, 5 M steps, JSON / text" \
    "run $fifty --hex --max-steps 5000000 --trace=/dev/null" \
    "run $fifty --hex --max-steps 5000000 --json --trace=/dev/null" "$c"
done
if [[ -n ${MK61X_BASELINE_CLI:-} ]]; then
  side_by_side "text trace, 5 M steps: this build / $MK61X_BASELINE_CLI" \
    "$MK61X_BASELINE_CLI run $fifty --hex --max-steps 5000000 --trace=/dev/null" \
    "$cli run $fifty --hex --max-steps 5000000 --trace=/dev/null" env
fi
