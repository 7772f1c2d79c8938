#!/bin/sh
# Builds everything (installing what it needs on a fresh Debian machine) and runs every test.
# Stages: the optimised build's tests, the sanitizer build's tests, a short run of every fuzz target.
# A test that fails is run once more (the real-window tests depend on timing under load); a second failure fails.
set -e
cd "$(dirname "$0")"
JOBS="$(nproc)"
status=0
summary=""
stage() {
  name="$1"; shift
  start=$(date +%s)
  if "$@"; then result=passed; else result=FAILED; status=1; fi
  summary="$summary
$name: $result in $(( $(date +%s) - start )) s"
}

./scripts/setup.sh test

default_build() {
  cmake --preset default >/dev/null && cmake --build --preset default -j"$JOBS" &&
    ctest --preset default -j"$JOBS" --repeat until-pass:2
}
asan_build() {
  cmake --preset asan >/dev/null && cmake --build --preset asan -j"$JOBS" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$JOBS" --repeat until-pass:2
}
fuzz_build() {
  cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j"$JOBS" --target fuzzers && ./scripts/run-fuzzers.sh build-fuzz 20
}

stage "default build and tests" default_build
stage "sanitizer build and tests" asan_build
stage "fuzz targets" fuzz_build
echo "$summary"
exit $status
