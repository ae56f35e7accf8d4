#!/usr/bin/env bash
# Start-up of the program against its floor, a bare Qt window with one line of
# text: bench_runner starts both alternately and times each run from spawn to
# reap, offscreen and under Xvfb; then the handlers' own benchmark.
#   scripts/bench.sh                 build, run both platforms, then the handlers
#   BENCH_RUNS=41 scripts/bench.sh   more runs of each (default 30)
# Needs only bash, coreutils and xvfb (scripts/deps.sh bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
runs=${BENCH_RUNS:-30}

bash scripts/deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
    --target bench_startup bench_bare bench_handlers bench_runner >/dev/null

# A private runtime folder, so that Qt neither warns nor shares one with a desktop.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

bench=$build/bench
echo "start-up, program (Form1) against a bare window:"
echo
QT_QPA_PLATFORM=offscreen "$bench/bench_runner" --runs "$runs" "$bench/bench_startup" "$bench/bench_bare"
echo
# One X server for the whole series, so that its own start is in no run.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bench/bench_runner" --runs "$runs" "$bench/bench_startup" "$bench/bench_bare"
echo
echo "handlers, clicked on the shown window (offscreen):"
QT_QPA_PLATFORM=offscreen "$bench/bench_handlers" 2>&1 | grep -A1 '^RESULT' | grep -v '^--'
