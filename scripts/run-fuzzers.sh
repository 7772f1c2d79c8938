#!/bin/sh
# Runs every fuzz target of a build folder for a few seconds each, from its seed corpus.
set -e
build="$1"; seconds="${2:-20}"
root="$(cd "$(dirname "$0")/.." && pwd)"
found=0
for target in "$root/$build"/fuzz/fuzz-*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target" | sed 's/^fuzz-//')
  corpus="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "fuzzing $name for $seconds s"
  mkdir -p "$work"
  (cd "$root/$build" && ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" "$work" >"$work.log" 2>&1) ||
    { tail -40 "$work.log"; rm -rf "$work" "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
[ $found = 1 ] || echo "no fuzz targets built"
