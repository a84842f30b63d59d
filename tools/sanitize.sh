#!/usr/bin/env bash
# Builds the tests of the core libraries and of the saved files with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs them;
# any finding fails the run. With "all", every target is built and the whole
# suite runs under the sanitizers in build-asan-all (far longer; not part of CI).
# Usage: tools/sanitize.sh [all]
set -euo pipefail
cd "$(dirname "$0")/.."
scope=${1:-core}
if [[ "$scope" == all ]]; then
  # GCC 12 with the sanitizers warns falsely of array bounds inside Qt's own
  # headers (qendian.h) and of maybe-uninitialized values in libstdc++'s regex; in this
  # build those warnings stay warnings.
  dir=build-asan-all
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKSPIN_WARNINGS_AS_ERRORS=ON \
    -DLARKSPIN_SANITIZE=ON "-DCMAKE_CXX_FLAGS=-Wno-error=array-bounds -Wno-error=maybe-uninitialized" >/dev/null
else
  dir=build-asan
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKSPIN_WARNINGS_AS_ERRORS=ON \
    -DLARKSPIN_SANITIZE=ON >/dev/null
fi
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
cmake --build "$dir" --target "${targets[@]}" --parallel "$(nproc)"
for target in "${targets[@]}"; do
  echo "sanitize: $target"
  "$dir/tests/$target" --gtest_brief=1
done
