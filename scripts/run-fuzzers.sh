#!/bin/sh
# Runs every fuzz target of a build folder for a few seconds each, from its seed corpus: as many at once as the
# machine has cores (each gets a core of its own and they all run for the same time).
set -e
build="$1"; seconds="${2:-20}"; jobs="${3:-$(nproc)}"
root="$(cd "$(dirname "$0")/.." && pwd)"

# One target on a scratch copy of its corpus; the end of its log is shown when it finds something.
fuzz_one() {
  target="$1"
  name=$(basename "$target" | sed 's/^fuzz-//')
  corpus="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  result=0
  (cd "$root/$build" && ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" "$work" >"$work.log" 2>&1) ||
    { result=1; echo "fuzz target $name failed:"; tail -40 "$work.log"; }
  rm -rf "$work" "$work.log"
  return $result
}

found=0
failed=0
running=""
for target in "$root/$build"/fuzz/fuzz-*; do
  [ -x "$target" ] || continue
  found=1
  echo "fuzzing $(basename "$target" | sed 's/^fuzz-//') for $seconds s"
  fuzz_one "$target" &
  running="$running $!"
  set -- $running
  if [ $# -ge "$jobs" ]; then
    wait "$1" || failed=1
    shift
    running="$*"
  fi
done
for pid in $running; do
  wait "$pid" || failed=1
done
[ $found = 1 ] || echo "no fuzz targets built"
exit $failed
