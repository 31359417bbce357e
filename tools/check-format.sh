#!/usr/bin/env bash
# Checks that every C++ source the repository tracks is laid out as .clang-format says: names
# each file clang-format would change, with the number of its lines that would change, and
# exits 1 when there is any. With --fix it formats those files in place instead.
#   tools/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format not found (tools/install-deps.sh installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
  echo "check-format: ${#files[@]} files as .clang-format lays them out"
  exit 0
fi
changed=0
for file in "${files[@]}"; do
  lines=$(clang-format "$file" | diff --unchanged-line-format= --old-line-format='%L' --new-line-format= "$file" - | wc -l || true)
  if [ "$lines" -gt 0 ]; then
    echo "$file: $lines lines would change"
    changed=$((changed + 1))
  fi
done
echo "check-format: $changed of ${#files[@]} files differ from .clang-format's layout; tools/check-format.sh --fix formats them" >&2
exit 1
