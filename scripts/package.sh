#!/bin/sh
# Makes the Debian package build-package/kelmora_<version>_<arch>.deb from a fresh clone: installs the build and
# packaging tools, builds only the game (optimised, under /usr) and packs it.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh package
CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" cmake --workflow --preset package
