#!/usr/bin/env bash
# Builds the fuzz targets with clang, every library instrumented, and runs
# each briefly from a fixed seed. A crash or a broken invariant fails the run.
# Without clang there is nothing to do. Usage: tools/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
targets=(records_fuzzer)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLARKSPIN_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}" --parallel "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  echo "fuzz: $target for ${seconds}s"
  QT_QPA_PLATFORM=offscreen "build-fuzz/tests/$target" "$work/$target" -seed=1 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" 2>"$work/$target.log" || {
    tail -n 40 "$work/$target.log"
    echo "fuzz: $target failed"
    exit 1
  }
  grep -E '^#[0-9]+.*DONE' "$work/$target.log" | tail -n 1
done
