#!/usr/bin/env bash
# Installs what is needed, builds the Debian package as it ships (the release preset, in
# build-release/) and has lintian check it. Prints the package's name and lintian's findings.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --workflow --preset package
deb=$(ls build-release/mk61x_*_amd64.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
# lintian would rather not run as root, says so, and goes on: that line is left out.
set +e
report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1)
status=$?
set -e
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "package: lintian finds errors in $deb" >&2; exit 1; }
echo "package: $deb"
