#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time: FUZZ_SECONDS (default 60) per target, FUZZ_JOBS targets at
# a time (default: one per processor). New inputs are kept in a scratch folder, never in the
# repository; a crash fails the run and its input is left in tests/fuzz/artifacts/ to be kept
# as a regression under tests/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD:-build-fuzz}"
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"

CC=clang CXX=clang++ cmake -S . -B "$build" -DQUIZZANO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(sed -n 's/^quizzano_add_fuzzer(\([a-z_0-9]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets

mkdir -p tests/fuzz/artifacts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# One target: its exit status is left in $scratch/<target>.status.
run() {
  local t=$1
  mkdir -p "$scratch/$t"
  set +e
  "$build/fuzz/$t" -max_total_time="$seconds" -max_len=300000 -timeout=10 \
    -artifact_prefix="tests/fuzz/artifacts/$t-" -print_final_stats=1 \
    "$scratch/$t" "tests/fuzz/corpus/$t" >"$scratch/$t.log" 2>&1
  echo $? >"$scratch/$t.status"
}

echo "== ${seconds}s for each of: $(echo $targets)"
for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$t" &
done
wait

status=0
for t in $targets; do
  if [ "$(cat "$scratch/$t.status")" != 0 ]; then
    tail -n 40 "$scratch/$t.log"
    echo "$t: crash found; input in tests/fuzz/artifacts/"
    status=1
  else
    echo "$t: $(grep -E 'stat::number_of_executed_units' "$scratch/$t.log" | sed 's/.*: *//') inputs, no crash"
  fi
done
exit $status
