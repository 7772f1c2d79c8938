#!/bin/sh
# Installs the Debian packages the build, the asset generator and the tests need.
# Safe to run again: it only calls apt when something is missing.
set -e
PKGS="cmake g++ clang libclang-rt-14-dev make pkg-config git ca-certificates
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
libfontconfig-dev fonts-ipafont-gothic
fonts-dejavu-core
libgtest-dev libgmock-dev libbenchmark-dev
libcairo2-dev libpango1.0-dev libvorbis-dev libogg-dev
xvfb xdotool x11-utils imagemagick desktop-file-utils openbox"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
