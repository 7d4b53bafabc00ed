#!/bin/sh
# Installs every Debian package the build, the tests, the benchmarks and the
# program need. Safe to run again: packages already present are skipped.
set -eu

PACKAGES="
  build-essential cmake pkg-config ccache clang-format git
  libboost-dev libboost-filesystem-dev libboost-system-dev libboost-graph-dev
  libnewmat10-dev
  libpolyclipping-dev
  libqhull-dev
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-ezdxf
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
