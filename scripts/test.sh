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

# The README's commands in a user's order: the run command's build (on a fresh clone
# the first build of build/), the install into a prefix, the installed desktop entries
# and the three report tools. The normal build below goes on in the same folder.
bash scripts/run-kelpo.sh --build-only
run_tests bash tests/desktop/readme_commands_test.sh build

# The normal test build (build_options.sh) carries no debug information, the sanitizer
# build only the line tables its reports need (-g1), and the sanitizer build is
# optimised a little (-O1): a clean run stays well within the hour on two cores.
source scripts/build_options.sh
cmake -S . -B build "${KELPO_BUILD_OPTIONS[@]}"
cmake --build build -j"$jobs"
run_tests ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DKELPO_SANITIZE=ON \
  -DKELPO_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900
