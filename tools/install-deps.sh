#!/usr/bin/env bash
# Installs the Debian packages mk61x needs to build, test, fuzz and show its window (its icon
# rendered by rsvg-convert, Qt's own Russian texts, a window manager for the scripts that close
# it as a user does), and to build and check its own Debian packages (lintian, the desktop
# entry, the file type, appstreamcli for the AppStream metainfo). Safe to run again: when
# everything is there it changes nothing; otherwise it updates the package lists first, then
# installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6test6 libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  xvfb xauth imagemagick fonts-liberation xdotool openbox
  help2man man-db dpkg-dev lintian desktop-file-utils shared-mime-info appstream librsvg2-bin
  clang-format
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
