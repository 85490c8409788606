#!/usr/bin/env bash
# Fuzzes the readers of both programs: configures a clang build with ASan, UBSan and
# libFuzzer in build-fuzz, builds the fuzz programs and runs each of them for SECONDS
# seconds, all at once (one process each, at low priority).
#
#   scripts/fuzz.sh SECONDS [TARGET...]     (targets: the folders of tests/fuzz/corpus)
#
# Each target starts from its seeds in tests/fuzz/corpus/<target> (never written to);
# what it learns goes to build-fuzz/findings/<target>/corpus, and an input that makes
# it fail to build-fuzz/findings/<target>/crashes. Copy such an input into
# tests/fuzz/replay/<target>/ and mend the fault: the replay test of the normal build
# runs it from then on.
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELPO_FUZZ_BUILD:-$root/build-fuzz}
findings=$build/findings
if [ $# -gt 0 ]; then targets=("$@"); else
  mapfile -t targets < <(find "$root/tests/fuzz/corpus" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi

bash "$root/scripts/setup.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELPO_SANITIZE=ON -DKELPO_FUZZ=ON -DKELPO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"${KELPO_FUZZ_JOBS:-3}" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$findings/$t/corpus" "$findings/$t/crashes"
  nice -n 10 "$build/fuzz_$t" "$findings/$t/corpus" "$root/tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$findings/$t/crashes/" >"$findings/$t/log" 2>&1 &
  pids+=($!)
done
status=0
for k in "${!targets[@]}"; do
  wait "${pids[$k]}" || status=1
done

# A line per target: its runs, and what it found.
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$t/log" | grep -o '[0-9]*$' || echo "?")
  found=$(find "$findings/$t/crashes" -type f | wc -l)
  echo "$t: ${runs} runs in ${seconds} s, ${found} finding(s) in $findings/$t/crashes"
done
exit $status
