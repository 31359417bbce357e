#!/usr/bin/env bash
# Installs the build tree into a staging folder, as the packages would lay it out, and checks
# what a user gets: every file in its place, the installed mk61x-cli running the installed
# examples, examples that less shows as they are (UTF-8, LF), manual pages that man reads
# without a warning, a valid desktop entry and AppStream metainfo, and a file type that
# shared-mime-info takes for *.61 and *.cod.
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

examples=share/doc/mk61x-cli/examples
files=(bin/mk61x-cli share/bash-completion/completions/mk61x-cli
       share/doc/mk61x-cli/README.md share/doc/mk61x-cli/copyright share/doc/mk61x-cli/changelog.gz
       $examples/README.md $examples/factorial.61 $examples/gcd.regs)
# help2man makes mk61x-cli's page; without it the build says so and installs none.
[ "$cli_page_built" = 1 ] && files+=(share/man/man1/mk61x-cli.1.gz)
if [ "$window_built" = 1 ]; then
  files+=(bin/mk61x share/doc/mk61x/copyright share/doc/mk61x/changelog.gz share/man/man1/mk61x.1.gz
          share/applications/mk61x.desktop share/mime/packages/mk61x.xml share/metainfo/invalid.mk61x.mk61x.metainfo.xml
          share/icons/hicolor/scalable/apps/mk61x.svg)
  for size in 16 22 24 32 48 64 128 256; do files+=(share/icons/hicolor/${size}x${size}/apps/mk61x.png); done
fi
for file in "${files[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done

# The installed runner on the installed examples, each checked against what it states.
MK61X_CLI=$usr/bin/mk61x-cli MK61X_EXAMPLES_DIR=$usr/$examples "$examples_test" --gtest_brief=1 ||
  fail "the installed examples"

# Every installed example is UTF-8 with LF line ends, whatever the source tree keeps, and its
# Russian comments came through as letters.
for example in "$usr/$examples"/*; do
  iconv -f UTF-8 -t UTF-8 "$example" >/dev/null 2>&1 || fail "not UTF-8: $example"
  ! grep -q $'\r' "$example" || fail "CR line ends: $example"
done
grep -q '^; Факториал' "$usr/$examples/factorial.61" || fail "factorial.61 does not read as its text"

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
  if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml 2>&1) ||
      fail "appstreamcli validate: $report"
  else
    echo "appstreamcli not found: the AppStream metainfo is not checked"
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
