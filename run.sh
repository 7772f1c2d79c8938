#!/bin/sh
# Builds Kelmora (installing what it needs on a fresh Debian machine) and starts the game.
set -e
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target kelmora assets
cd build
exec ./kelmora
