#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs
# every test headless, fuzzes the readers of outside files briefly, runs the
# core, saved-file and window tests under the address and undefined-behaviour sanitizers and checks
# the formatting of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARKSPIN_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 900
bash tools/fuzz.sh 20
bash tools/sanitize.sh
bash tools/format-check.sh
