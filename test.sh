#!/usr/bin/env bash
# Builds what the tests run (Debug, the engine at -O1, AddressSanitizer and UBSan) and
# runs every test through ctest (GUI tests on the offscreen platform). Arguments go to ctest:
# `./test.sh -LE full-set` leaves out the tests that walk the full set of combinations,
# `./test.sh -R engine.stats` runs one subsystem. Prints where the time went: the build, the
# tests, and the slowest tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
mv_install_packages

started=$SECONDS
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON \
    -DMV_BUILD_BENCH=OFF >/dev/null
cmake --build build-test -j "$(mv_jobs)"
built=$SECONDS

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
ctest --test-dir build-test --output-on-failure -j "$(mv_jobs)" "$@" || status=$?
finished=$SECONDS

mv_print_slowest_tests build-test 15
echo "Build: $((built - started)) s, tests: $((finished - built)) s"
exit "$status"
