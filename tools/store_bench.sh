#!/usr/bin/env bash
# A store of 12000 program lines in the window (offscreen), timed from the click until the
# listing has come, in this tree and in an older revision's, each built in Release with the
# same driver (bench/store_time_bench.cpp) in a temporary folder, run one after the other in
# this one run; prints both times and the ratio old / new.
#   tools/store_bench.sh [REVISION [ROUNDS]]    defaults: where the branch left main, 3 rounds of the new
# The older store may take minutes: it walked one line every 12 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:-$(git merge-base HEAD main)}
rounds=${2:-3}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() {  # build SOURCE BUILD
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK61X_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target mk61x-store-bench >/dev/null
}

mkdir "$work/old"
git archive "$revision" | tar -x -C "$work/old"
cp bench/store_time_bench.cpp "$work/old/bench/"
if ! grep -q mk61x-store-bench "$work/old/bench/CMakeLists.txt"; then
  cat >>"$work/old/bench/CMakeLists.txt" <<'EOF'
add_executable(mk61x-store-bench store_time_bench.cpp)
target_link_libraries(mk61x-store-bench PRIVATE mk61x_ui)
EOF
fi
echo "store_bench: building $(git rev-parse --short "$revision") and this tree"
build "$work/old" "$work/old-build"
build . "$work/new-build"

program=$work/twelve_thousand.61
for ((line = 0; line < 12000; line++)); do printf 'Cx\n'; done >"$program"

old_ms=$("$work/old-build/mk61x-store-bench" "$program" 1 2>/dev/null | awk '{print $1}')
echo "store_bench: $(git rev-parse --short "$revision"): $old_ms ms"
new_ms=$("$work/new-build/mk61x-store-bench" "$program" "$rounds" 2>/dev/null | awk '{print $1}' | sort -n |
  awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
echo "store_bench: this tree: $new_ms ms (median of $rounds)"
awk -v old="$old_ms" -v new="$new_ms" 'BEGIN {printf "store_bench: old / new = %.0f\n", old / new}'
