#!/usr/bin/env bash
# Builds and runs the whole test suite twice: an optimised build, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer; then the parsers' fuzz targets (clang, libFuzzer), each for a
# fixed number of executions. Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=${KNOTFALL_JOBS:-$(nproc)}
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
}

run_fuzz() {
  cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    >/dev/null
  cmake --build build/fuzz --parallel "$jobs"
  ctest --test-dir build/fuzz --output-on-failure --parallel "$jobs" --timeout 600
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKNOTFALL_SANITIZE=ON
run_fuzz
echo "test: all suites passed"
