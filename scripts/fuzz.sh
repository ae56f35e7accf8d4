#!/usr/bin/env bash
# Fuzzes the number conversions with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time (FUZZ_SECONDS, default 60).
# The committed seeds in tests/fuzz/corpus are read, never written: new inputs go
# to build-fuzz/corpus, and a failing input to build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/corpus"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/fuzz_numbers" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/" \
    "$build/corpus" tests/fuzz/corpus
