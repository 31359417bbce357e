#!/usr/bin/env bash
# Builds the Debian packages of the build tree with CPack and checks them: the runner's
# package, mk61x-cli, depends on no Qt package and its program links no Qt library; the
# window's, mk61x, depends on the runner of the same version and on Qt's Russian texts; no
# file is in both; the unpacked mk61x-cli runs the packaged examples; lintian finds no error
# in either (its warnings and notes are printed).
#   debian_package_test.sh BUILD PACKAGE_FOLDER VERSION EXAMPLES_TEST WINDOW_BUILT(0|1)
set -euo pipefail
build=$1 folder=$2 version=$3 examples_test=$4 window_built=$5

for tool in cpack dpkg-deb dpkg-shlibdeps ldd lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found (tools/install-deps.sh installs it): the packages are not built"
    exit 77
  fi
done

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

rm -rf "$folder"
mkdir -p "$folder"
cpack --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1 || {
  cat "$folder/cpack.log"
  exit 1
}
cli_deb=$folder/mk61x-cli_${version}_amd64.deb
window_deb=$folder/mk61x_${version}_amd64.deb
debs=("$cli_deb")
[ "$window_built" = 1 ] && debs+=("$window_deb")
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || { echo "FAIL: CPack made no $(basename "$deb")"; ls "$folder"; exit 1; }
  dpkg-deb --field "$deb" Package Version Architecture Depends
  echo
done

# The runner: a server or a CI that wants only mk61x-cli gets no graphical stack.
cli_depends=$(dpkg-deb --field "$cli_deb" Depends)
[ -n "$cli_depends" ] || fail "mk61x-cli has no Depends (dpkg-shlibdeps found no library?)"
qt_depends=$(tr ',|' '\n\n' <<<"$cli_depends" | grep -iE '^ *(lib)?qt' || true)
[ -z "$qt_depends" ] || fail "mk61x-cli depends on Qt packages: $qt_depends"
cli_unpacked=$folder/mk61x-cli
dpkg-deb -x "$cli_deb" "$cli_unpacked"
qt_libraries=$(ldd "$cli_unpacked/usr/bin/mk61x-cli" | grep -i 'libqt' || true)
[ -z "$qt_libraries" ] || fail "mk61x-cli links Qt: $qt_libraries"
[ ! -e "$cli_unpacked/usr/bin/mk61x" ] || fail "the window is in the mk61x-cli package"

MK61X_CLI=$cli_unpacked/usr/bin/mk61x-cli MK61X_EXAMPLES_DIR=$cli_unpacked/usr/share/doc/mk61x-cli/examples \
  "$examples_test" --gtest_brief=1 || fail "the packaged examples"

if [ "$window_built" = 1 ]; then
  window_depends=$(dpkg-deb --field "$window_deb" Depends)
  grep -qF "mk61x-cli (= $version)" <<<"$window_depends" || fail "mk61x does not depend on mk61x-cli (= $version)"
  grep -qF "qt6-translations-l10n" <<<"$window_depends" || fail "mk61x does not depend on qt6-translations-l10n"
  # Files of both packages: dpkg would refuse to install the second.
  both=$(comm -12 <(dpkg-deb --fsys-tarfile "$cli_deb" | tar -t | grep -v '/$' | sort) \
                  <(dpkg-deb --fsys-tarfile "$window_deb" | tar -t | grep -v '/$' | sort))
  [ -z "$both" ] || fail "files in both packages: $both"
fi

# lintian would rather not run as root, says so, and goes on: that line is left out.
for deb in "${debs[@]}"; do
  set +e
  report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1)
  status=$?
  set -e
  grep -v '^running with root privileges' <<<"$report" || true
  [ "$status" = 0 ] || fail "lintian finds errors in $(basename "$deb")"
done

[ "$failed" = 0 ] && echo "debian packages: ${debs[*]##*/}; lintian finds no error"
exit "$failed"
