#!/bin/sh
# Builds Kelmora (installing what it needs on a fresh Debian machine) and starts the game. Only the game, its data and
# the launcher are built; a build folder that a developer has already set up keeps its own configuration.
set -e
cd "$(dirname "$0")"
./scripts/setup.sh play
[ -f build/CMakeCache.txt ] || cmake --preset play >/dev/null
cmake --build --preset play -j"$(nproc)"
cd build
exec ./kelmora
