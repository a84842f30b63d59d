#!/usr/bin/env bash
# Builds tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them; any finding fails the run.
#   tools/sanitize.sh        the core, the saved files, and the window tests of
#                            both programs with their random-event runs (CI's scope)
#   tools/sanitize.sh core   the core and the saved files only (quick)
#   tools/sanitize.sh all    every target and the whole suite (far longer; not part of CI)
# Usage: tools/sanitize.sh [core|all]
set -euo pipefail
cd "$(dirname "$0")/.."
scope=${1:-ci}
# GCC 12 with the sanitizers warns falsely of array bounds inside Qt's own
# headers (qendian.h) and of maybe-uninitialized values in libstdc++'s regex; in
# the builds that compile Qt code those warnings stay warnings.
qt_flags=(-DLARKSPIN_WARNINGS_AS_ERRORS=ON "-DCMAKE_CXX_FLAGS=-Wno-error=array-bounds -Wno-error=maybe-uninitialized")
case "$scope" in
  all) dir=build-asan-all ;;
  ci) dir=build-asan-windows ;;
  core) dir=build-asan; qt_flags=(-DLARKSPIN_WARNINGS_AS_ERRORS=ON) ;;
  *) echo "usage: tools/sanitize.sh [core|all]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKSPIN_SANITIZE=ON "${qt_flags[@]}" >/dev/null
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
if [[ "$scope" == all ]]; then
  cmake --build "$dir" --parallel "$(nproc)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 1800
  exit 0
fi
targets=(cards_tests diag_tests rules_tests opponent_tests play_tests poker_tests poker_analysis_tests
         tutor_tests store_tests records_tests)
# The window tests run through ctest, which gives them the program folder they expect.
windows=(vellacard_window_tests vellacard_window_stress_tests vellacard_table_window_tests
         vellacard_review_window_tests vellacard_window_random_events_tests
         tessaro_window_tests tessaro_window_random_events_tests)
[[ "$scope" == ci ]] || windows=()
cmake --build "$dir" --target "${targets[@]}" "${windows[@]}" --parallel "$(nproc)"
for target in "${targets[@]}"; do
  echo "sanitize: $target"
  "$dir/tests/$target" --gtest_brief=1
done
if (( ${#windows[@]} )); then
  pattern="^($(IFS='|'; echo "${windows[*]}"))\$"
  echo "sanitize: ${windows[*]}"
  ctest --test-dir "$dir" -R "$pattern" --output-on-failure --timeout 1800
fi
