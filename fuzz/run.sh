#!/usr/bin/env bash
# Builds the fuzz targets (clang 14, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)
# into build/fuzz and runs each for SECONDS (30 when not given), starting from its checked-in
# seeds in fuzz/corpus/<target>. New inputs go to build/fuzz/corpus/<target>, so the checked-in
# seeds stay small; a crash, leak, hang or broken promise leaves its input in
# build/fuzz/findings/<target>/ and fails the run.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
BUILD=build/fuzz
JOBS=$(nproc 2>/dev/null || echo 2)

CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build "$BUILD" --parallel "$JOBS" || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets <"$BUILD/targets.txt"
fi

# One target on its own: fuzzes it and writes its verdict to the status file.
fuzz_one() {
  local target=$1 work="$BUILD/corpus/$1" findings="$BUILD/findings/$1" log="$BUILD/logs/$1.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  # -timeout: one input that takes this long is a hang, and a finding.
  "$BUILD/$target" "$work" "fuzz/corpus/$target" -max_total_time="$SECONDS_EACH" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  echo $? >"$BUILD/logs/$target.status"
}

# The targets are single-threaded: run as many at once as there are cores.
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if [ $running -ge "$JOBS" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  log="$BUILD/logs/$target.log"
  status=$(cat "$BUILD/logs/$target.status" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "fuzz $target: ${runs:-?} inputs in ${SECONDS_EACH}s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz $target: FAILED after ${runs:-?} inputs (exit $status); log $log, input in $BUILD/findings/$target/"
    grep -E 'ERROR|SUMMARY|broken:|runtime error' "$log" | head -5
  fi
done
echo
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
