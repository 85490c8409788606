#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in the normal build
# (warnings as errors) and once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# The tests write only into temporary folders of their own and remove them: each run
# gets a fresh TMPDIR (and a runtime folder for Qt beside it), which must be empty after.
run_tests() {
  local tmp runtime left rc=0
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/kelpo-tests.XXXXXX")
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/kelpo-runtime.XXXXXX")
  TMPDIR="$tmp" XDG_RUNTIME_DIR="$runtime" "$@" || rc=$?
  left=$(find "$tmp" -mindepth 1 -maxdepth 2 | head -n 20)
  rm -rf "$tmp" "$runtime"
  if [ -n "$left" ]; then
    echo "The tests left files in the temporary folder:" >&2
    echo "$left" >&2
    rc=1
  fi
  return "$rc"
}

# The normal test build carries no debug information, the sanitizer build only the
# line tables its reports need (-g1), and the sanitizer build is optimised a little
# (-O1): a clean run stays well within the hour on two cores.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DKELPO_WERROR=ON
cmake --build build -j"$jobs"
run_tests ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DKELPO_SANITIZE=ON \
  -DKELPO_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900
