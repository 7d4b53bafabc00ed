#!/bin/sh
# Installs every Debian package the build, the tests, the benchmarks and the
# program need. Safe to run again: packages already present are skipped.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config ccache clang-format git
  libboost-dev libboost-filesystem-dev libboost-system-dev libboost-graph-dev
  libnewmat10-dev
  libpolyclipping-dev
  libqhull-dev
  qt6-base-dev qt6-image-formats-plugins libqt6svg6 libgl-dev
  xvfb x11-apps x11-utils netpbm xdotool
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-ezdxf locales
  ghostscript poppler-utils
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The tests read and write numbers under a decimal-comma locale to show that
# the program keeps to the C locale whatever the user's.
comma_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "note: could not build the de_DE.UTF-8 locale"
  fi
}

if [ -z "$missing" ]; then comma_locale; exit 0; fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
comma_locale
