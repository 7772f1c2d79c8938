#!/bin/sh
# Builds everything (installing what it needs on a fresh Debian machine) and runs every test.
# Stages: the optimised build's tests, the sanitizer build's tests, a short run of every fuzz target.
# A test that fails is run once more and a second failure fails; the summary names every test that passed only
# when run again, since each is a fault to find.
set -e
cd "$(dirname "$0")"
JOBS="$(nproc)"
status=0
summary=""
# stage NAME CTEST-LOG COMMAND...: runs a stage and notes its result, and what its ctest log shows retried.
stage() {
  name="$1"; log="$2"; shift 2
  [ -z "$log" ] || rm -f "$log"
  start=$(date +%s)
  if "$@"; then result=passed; else result=FAILED; status=1; fi
  summary="$summary
$name: $result in $(( $(date +%s) - start )) s"
  if [ -n "$log" ] && [ -f "$log" ]; then
    again="$(retried "$log")"
    if [ -n "$again" ]; then
      summary="$summary
  passed only on retry:
$again"
    else
      summary="$summary
  no test passed only on retry"
    fi
  fi
}
# The tests of a ctest log (-O) that did not pass at first and passed when run again, one a line.
retried() {
  awk '/Test +#[0-9]+: / {
         sub(/^.*Test +#[0-9]+: +/, ""); name = $1
         sub(/^[^ ]+ +\.*/, ""); passed = ($0 ~ /^ *Passed/)
         if (!passed) failed[name] = 1
         else if (failed[name] && !(name in shown)) { shown[name] = 1; print "    " name }
       }' "$1"
}

./scripts/setup.sh test

default_build() {
  cmake --preset default >/dev/null && cmake --build --preset default -j"$JOBS" &&
    ctest --preset default -j"$JOBS" --repeat until-pass:2 -O "$PWD/build/ctest-run.log"
}
asan_build() {
  cmake --preset asan >/dev/null && cmake --build --preset asan -j"$JOBS" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$JOBS" --repeat until-pass:2 \
      -O "$PWD/build-asan/ctest-run.log"
}
fuzz_build() {
  cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j"$JOBS" --target fuzzers && ./scripts/run-fuzzers.sh build-fuzz 20
}

stage "default build and tests" "$PWD/build/ctest-run.log" default_build
stage "sanitizer build and tests" "$PWD/build-asan/ctest-run.log" asan_build
stage "fuzz targets" "" fuzz_build
echo "$summary"
exit $status
