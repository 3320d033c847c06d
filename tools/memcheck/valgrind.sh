#!/usr/bin/env bash
# Runs the widget tests and the whole-session tests under Valgrind's memcheck, in a debug build
# of their own (build/memcheck). Fails on any invalid read, write, free or use of an unset value,
# and on memory the program itself loses; what the system's libraries keep for the life of the
# process (fonts, the font cache, the sound library's tables) is listed in system.supp.
#   tools/memcheck/valgrind.sh [TEST_PROGRAM...]
set -uo pipefail
cd "$(dirname "$0")/../.."

BUILD=build/memcheck
JOBS=$(nproc 2>/dev/null || echo 2)
PROGRAMS=("$@")
if [ ${#PROGRAMS[@]} -eq 0 ]; then
  PROGRAMS=(app_controls_tests app_tests app_fault_tests app_session_tests neck_qt_tests
            midi_widget_tests chart_widget_tests)
fi

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DFRETLORE_BUILD_BENCH=OFF >/dev/null || exit 1
cmake --build "$BUILD" --parallel "$JOBS" --target "${PROGRAMS[@]}" >/dev/null || exit 1

mkdir -p "$BUILD/valgrind"
failed=0
for program in "${PROGRAMS[@]}"; do
  binary=$(find "$BUILD/tests" -type f -name "$program" -perm -u+x | head -1)
  log="$BUILD/valgrind/$program.log"
  start=$(date +%s)
  QT_QPA_PLATFORM=offscreen FRETLORE_SOURCE_DIR="$PWD" \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --error-exitcode=99 --num-callers=30 \
    --suppressions=tools/memcheck/system.supp --gen-suppressions=all --log-file="$log" \
    "$binary" --gtest_brief=1 >"$BUILD/valgrind/$program.out" 2>&1
  status=$?
  seconds=$(( $(date +%s) - start ))
  summary=$(grep -E "ERROR SUMMARY" "$log" | tail -1 | sed 's/^==[0-9]*== //')
  lost=$(grep -E "definitely lost:|indirectly lost:" "$log" | sed 's/^==[0-9]*== *//' | tr '\n' ' ')
  if [ $status -eq 0 ]; then
    echo "valgrind $program: passed in ${seconds}s; $summary; ${lost:-no leaks}"
  else
    failed=$((failed + 1))
    echo "valgrind $program: FAILED (exit $status) in ${seconds}s; $summary; ${lost}; see $log"
  fi
done
echo
echo "valgrind: $(( ${#PROGRAMS[@]} - failed )) passed, $failed failed"
[ $failed -eq 0 ]
