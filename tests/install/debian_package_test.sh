#!/usr/bin/env bash
# Builds the Debian package of the build tree with CPack, unpacks it into a staging folder,
# runs its mk61x-cli on its examples and has lintian check it: no error may be left; the
# warnings and notes lintian gives are printed.
#   debian_package_test.sh BUILD PACKAGE_FOLDER DEB_NAME EXAMPLES_TEST
set -euo pipefail
build=$1 folder=$2 deb_name=$3 examples_test=$4

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found (tools/install-deps.sh installs it): the package is not built"
    exit 77
  fi
done

rm -rf "$folder"
mkdir -p "$folder"
cpack --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1 || {
  cat "$folder/cpack.log"
  exit 1
}
deb=$folder/$deb_name
[ -f "$deb" ] || { echo "FAIL: CPack made no $deb_name"; ls "$folder"; exit 1; }
dpkg-deb --field "$deb" Package Version Architecture Depends

unpacked=$folder/unpacked
dpkg-deb -x "$deb" "$unpacked"
MK61X_CLI=$unpacked/usr/bin/mk61x-cli MK61X_EXAMPLES_DIR=$unpacked/usr/share/doc/mk61x/examples \
  "$examples_test" --gtest_brief=1

# lintian would rather not run as root, says so, and goes on: that line is left out.
set +e
report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1)
status=$?
set -e
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" = 0 ] || { echo "FAIL: lintian finds errors"; exit 1; }
echo "debian package: $deb_name, lintian finds no error"
