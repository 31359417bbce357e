#!/usr/bin/env bash
# Installs the build tree into a staging folder, as a package would lay it out, and checks
# what a user gets: every file in its place, the installed mk61x-cli running the installed
# examples, manual pages that man reads without a warning, a valid desktop entry, and a file
# type that shared-mime-info takes for *.61 and *.cod.
#   installed_tree_test.sh BUILD STAGING EXAMPLES_TEST WINDOW_BUILT(0|1) CLI_PAGE_BUILT(0|1)
set -euo pipefail
shopt -s nullglob
build=$1 staging=$2 examples_test=$3 window_built=$4 cli_page_built=$5

rm -rf "$staging"
DESTDIR=$staging cmake --install "$build" >/dev/null
usr=$staging/usr
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

files=(bin/mk61x-cli share/doc/mk61x/README.md share/doc/mk61x/copyright share/doc/mk61x/changelog.gz
       share/doc/mk61x/examples/factorial.61 share/doc/mk61x/examples/gcd.regs)
# help2man makes mk61x-cli's page; without it the build says so and installs none.
[ "$cli_page_built" = 1 ] && files+=(share/man/man1/mk61x-cli.1.gz)
if [ "$window_built" = 1 ]; then
  files+=(bin/mk61x share/man/man1/mk61x.1.gz share/applications/mk61x.desktop share/mime/packages/mk61x.xml
          share/icons/hicolor/32x32/apps/mk61x.png share/icons/hicolor/64x64/apps/mk61x.png
          share/icons/hicolor/128x128/apps/mk61x.png)
fi
for file in "${files[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done

# The installed runner on the installed examples, each checked against what it states.
MK61X_CLI=$usr/bin/mk61x-cli MK61X_EXAMPLES_DIR=$usr/share/doc/mk61x/examples "$examples_test" --gtest_brief=1 ||
  fail "the installed examples"

if command -v man >/dev/null; then
  for page in "$usr"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings on $(basename "$page"): $warnings"
  done
else
  echo "man not found: the manual pages are not read"
fi

if [ "$window_built" = 1 ]; then
  if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$usr/share/applications/mk61x.desktop" 2>&1) ||
      fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
  else
    echo "desktop-file-validate not found: the desktop entry is not checked"
  fi
  if command -v update-mime-database >/dev/null; then
    # The file type as the MIME database takes it, built in a data folder of its own.
    data=$staging/mime-check
    mime=$data/mime
    mkdir -p "$mime/packages"
    cp "$usr/share/mime/packages/mk61x.xml" "$mime/packages/"
    report=$(XDG_DATA_DIRS=$data update-mime-database "$mime" 2>&1) || fail "update-mime-database: $report"
    [ -z "$report" ] || fail "update-mime-database: $report"
    for glob in '*.61' '*.cod'; do
      grep -qxF "text/x-mk61-program:$glob" "$mime/globs" || fail "the file type has no glob $glob"
    done
    grep -qx 'MimeType=text/x-mk61-program;' "$usr/share/applications/mk61x.desktop" ||
      fail "the desktop entry does not open text/x-mk61-program"
  else
    echo "update-mime-database not found: the file type is not checked"
  fi
fi

[ "$failed" = 0 ] && echo "installed tree: all in place"
exit "$failed"
