#!/usr/bin/env bash
# Installs what is needed, builds the two Debian packages as they ship (the release preset, in
# build-release/): mk61x-cli, the headless runner, and mk61x, the window, which depends on it;
# and has lintian check them. Prints each package's fields and lintian's findings.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --workflow --preset package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release/CMakeCache.txt)
status=0
for deb in build-release/mk61x-cli_"$version"_amd64.deb build-release/mk61x_"$version"_amd64.deb; do
  dpkg-deb --field "$deb" Package Version Architecture Depends
  # lintian would rather not run as root, says so, and goes on: that line is left out.
  set +e
  report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1)
  checked=$?
  set -e
  grep -v '^running with root privileges' <<<"$report" || true
  if [ "$checked" -ne 0 ]; then
    echo "package: lintian finds errors in $deb" >&2
    status=1
  fi
  echo "package: $deb"
  echo
done
exit "$status"
