#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs every one of them; each prints its figures and
# their ratios to the floor it measures in the same run. `./bench.sh bench_stats` runs one;
# arguments after "--" go to every benchmark (for instance --benchmark_filter=NUMS).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
mv_install_packages

only=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do only+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMV_BUILD_TESTS=OFF \
    -DMV_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(mv_jobs)"

export QT_QPA_PLATFORM=offscreen
status=0
ran=0
for exe in build-bench/bench/bench_*; do
    [ -x "$exe" ] && [ -f "$exe" ] || continue
    name=$(basename "$exe")
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then continue; fi
    echo "=== $name"
    "$exe" "$@" || { echo "$name failed" >&2; status=1; }
    ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
    echo "No benchmark named ${only[*]}" >&2
    exit 2
fi
exit "$status"
