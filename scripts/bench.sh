#!/usr/bin/env bash
# Start-up of the program against its floor, a bare Qt window with one line of
# text: both are started alternately, each run timed from process start to exit,
# offscreen and under Xvfb; then the handlers' own benchmark.
#   scripts/bench.sh            build, run both platforms, then the handlers
#   BENCH_RUNS=41 scripts/bench.sh   more runs of each (default 21)
# Needs only bash, coreutils, GNU time and xvfb (scripts/deps.sh bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
runs=${BENCH_RUNS:-21}

# median FILE: the middle of the numbers in FILE, one a line (mean of the two middles).
median() {
    local n
    n=$(wc -l <"$1")
    if (( n % 2 )); then
        sort -n "$1" | sed -n "$(( (n + 1) / 2 ))p"
    else
        local a b
        a=$(sort -n "$1" | sed -n "$(( n / 2 ))p")
        b=$(sort -n "$1" | sed -n "$(( n / 2 + 1 ))p")
        echo $(( (a + b) / 2 ))
    fi
}

# ratio A B: A / B with three decimals, in integer arithmetic.
ratio() {
    local milli=$(( ($1 * 1000 + $2 / 2) / $2 ))
    printf '%d.%03d' $(( milli / 1000 )) $(( milli % 1000 ))
}

# series PLATFORM: the alternating runs on one platform, and their medians.
series() {
    export QT_QPA_PLATFORM=$1
    local work
    work=$(mktemp -d)
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local programs=(bench_startup bench_bare)
    for p in "${programs[@]}"; do
        # One unmeasured run each fills the file caches for both alike.
        "$build/bench/$p"
        : >"$work/$p.ns"
        : >"$work/$p.kb"
    done
    for (( i = 0; i < runs; ++i )); do
        for p in "${programs[@]}"; do
            local start end
            start=$(date +%s%N)
            /usr/bin/time -f %M -o "$work/rss" "$build/bench/$p"
            end=$(date +%s%N)
            echo $(( end - start )) >>"$work/$p.ns"
            cat "$work/rss" >>"$work/$p.kb"
        done
    done
    local tp tb mp mb
    tp=$(median "$work/bench_startup.ns"); mp=$(median "$work/bench_startup.kb")
    tb=$(median "$work/bench_bare.ns");    mb=$(median "$work/bench_bare.kb")
    printf '%s, %d runs each, medians:\n' "$1" "$runs"
    printf '  %-9s %8s ms  %7s kB\n' \
        program "$(( tp / 1000000 )).$(printf '%02d' $(( tp / 10000 % 100 )))" "$mp" \
        bare "$(( tb / 1000000 )).$(printf '%02d' $(( tb / 10000 % 100 )))" "$mb"
    printf '  ratio     time %s  memory %s\n' "$(ratio "$tp" "$tb")" "$(ratio "$mp" "$mb")"
    rm -rf "$work"
}

if [ "${1:-}" = --series ]; then
    series "$2"
    exit
fi

bash scripts/deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_startup bench_bare bench_handlers >/dev/null
echo "start-up, program (Form1) against a bare window:"
bash "$0" --series offscreen
# One X server for the whole series, so that its own start is in no run.
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --series xcb
echo
echo "handlers, clicked on the shown window (offscreen):"
runtime=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bench/bench_handlers" 2>&1 \
    | grep -A1 '^RESULT' | grep -v '^--'
rm -rf "$runtime"
