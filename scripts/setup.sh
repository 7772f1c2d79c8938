#!/bin/sh
# Installs the Debian packages that one use of the checkout needs:
#   play     building and running the game (./run.sh)
#   package  play, and the tools that make the Debian package (./scripts/package.sh)
#   test     package, and everything the tests, the benchmarks, the fuzz targets and the tools need (./test.sh);
#            the default
# Safe to run again: it calls apt only when something is missing, with sudo when not run as root.
set -e
PLAY="cmake g++ make pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
libfontconfig-dev fonts-ipafont-gothic
fonts-dejavu-core
libcairo2-dev libpango1.0-dev libvorbis-dev libogg-dev"
PACKAGE="dpkg-dev file"
TEST="clang libclang-rt-14-dev git ca-certificates
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xdotool x11-utils imagemagick desktop-file-utils openbox
lintian appstream"
case "${1:-test}" in
  play) PKGS="$PLAY" ;;
  package) PKGS="$PLAY $PACKAGE" ;;
  test) PKGS="$PLAY $PACKAGE $TEST" ;;
  *) echo "usage: $0 [play|package|test]" >&2; exit 2 ;;
esac
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing:$missing. Install them as root, or run: su -c '$0 ${1:-test}'" >&2
    exit 1
  fi
  echo "Installing with sudo:$missing"
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
