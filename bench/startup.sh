#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main page is
# first painted, and the peak resident memory, of the program and of a
# minimal Qt Widgets program (one window, one label) built the same way.
# The two run alternately, after one unmeasured warm-up run each, on the
# offscreen platform and under Xvfb; medians and their ratio are printed.
# Where valgrind is installed, the instructions each executes are counted too.
#
#   bash bench/startup.sh [runs]      (default 15 runs of each program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"

# Goal: at most this much slower and this much bigger than the minimal one.
max_time_ratio=1.25
max_extra_memory_mb=8

# One run: prints "microseconds kilobytes"; stops the benchmark, showing what
# the program wrote, when it printed no measurement.
run_once() {
    local output measurement
    output=$( export TARSILO_BENCH_T0=$EPOCHREALTIME; exec "$1" 2>"$errors" )
    measurement=$(awk '$1 == "first-paint-us" { print $2, $4 }' <<<"$output")
    if [[ -z $measurement ]]; then
        echo "$1 printed no measurement:" >&2
        cat "$errors" >&2
        exit 1
    fi
    echo "$measurement"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs both programs alternately on the current platform and prints the
# medians and the verdict.
compare() {
    local platform=$1 runs=$2 samples
    samples=$(mktemp -d)
    errors="$samples/errors"
    run_once "$build/tarsilo" >/dev/null
    run_once "$build/minimal_widgets" >/dev/null
    for ((i = 0; i < runs; i++)); do
        run_once "$build/tarsilo" >>"$samples/tarsilo"
        run_once "$build/minimal_widgets" >>"$samples/minimal"
    done
    local program_us minimal_us program_kb minimal_kb
    program_us=$(cut -d' ' -f1 "$samples/tarsilo" | median)
    minimal_us=$(cut -d' ' -f1 "$samples/minimal" | median)
    program_kb=$(cut -d' ' -f2 "$samples/tarsilo" | median)
    minimal_kb=$(cut -d' ' -f2 "$samples/minimal" | median)
    rm -rf "$samples"
    awk -v platform="$platform" -v runs="$runs" -v pt="$program_us" -v mt="$minimal_us" \
        -v pk="$program_kb" -v mk="$minimal_kb" -v ratio_goal="$max_time_ratio" \
        -v extra_goal="$max_extra_memory_mb" 'BEGIN {
        ratio = pt / mt; extra = (pk - mk) / 1024
        printf "%s, medians of %d runs each:\n", platform, runs
        printf "  %-16s %9s %10s\n", "", "first paint", "peak RSS"
        printf "  %-16s %8.1f ms %7.1f MB\n", "tarsilo", pt / 1000, pk / 1024
        printf "  %-16s %8.1f ms %7.1f MB\n", "minimal Widgets", mt / 1000, mk / 1024
        printf "  %-16s %8.2f x  %+6.1f MB  goal <= %.2f x, <= +%d MB: %s\n", "tarsilo/minimal", ratio, extra,
               ratio_goal, extra_goal, (ratio <= ratio_goal && extra <= extra_goal) ? "met" : "MISSED"
    }'
}

# Instructions executed up to the first paint, a figure that does not swing
# with the machine's load; counted by callgrind on the offscreen platform.
count_instructions() {
    local log
    log=$(mktemp)
    TARSILO_BENCH_T0=$EPOCHREALTIME QT_QPA_PLATFORM=offscreen \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" >/dev/null 2>"$log"
    awk '/Collected :/ { printf "%.1f", $NF / 1e6 }' "$log"
    rm -f "$log"
}

compare_instructions() {
    local program minimal
    program=$(count_instructions "$build/tarsilo")
    minimal=$(count_instructions "$build/minimal_widgets")
    awk -v p="$program" -v m="$minimal" 'BEGIN {
        printf "offscreen, instructions until the first paint and the end (callgrind):\n"
        printf "  tarsilo %.1f M, minimal Widgets %.1f M: %.2f x\n", p, m, p / m
    }'
}

if [[ ${1:-} == --compare ]]; then
    compare "$2" "$3"
    exit 0
fi

runs=${1:-15}
((runs >= 10)) || { echo "at least 10 runs of each program, please" >&2; exit 1; }
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSILO_STARTUP_PROBE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target tarsilo minimal_widgets >/dev/null

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
# A full stop in the shell's clock reading and in awk's figures.
export LC_ALL=C

QT_QPA_PLATFORM=offscreen compare offscreen "$runs"
if command -v valgrind >/dev/null; then
    echo
    compare_instructions
fi
echo
# A desktop session has its message bus; without one, every start would
# launch a bus daemon of its own for the accessibility bridge.
source "$root/scripts/desktop-env.sh"
QT_QPA_PLATFORM=xcb "${xvfb_run[@]}" \
    dbus-run-session -- bash "$0" --compare "Xvfb (xcb)" "$runs" \
    2> >(grep -v "Failed to set fd limit" >&2)
