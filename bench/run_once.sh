#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_once.sh BENCHDIR
# Runs every benchmark once, so that a broken one fails the test run while no timing is judged: each
# Google Benchmark case for a single iteration, offscreen, and the start-up probes on a virtual X
# display of their own, where each must paint its window and end by itself: the program's without
# kept rates and with them, where it must also say when they came into use, and the bare window's.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../scripts/xwindow.sh
. "$here/../scripts/xwindow.sh"
bench=$1
require_tools Xvfb
begin_window_run
# Homes of their own: rates kept in the user's home play no part, and the probe keeps some in another.
unset XDG_DATA_HOME
export HOME=$work/home
kept_home=$work/home-kept
mkdir "$HOME" "$kept_home"

QT_QPA_PLATFORM=offscreen "$bench/travamint_bench" --benchmark_min_time=0 --benchmark_repetitions=1 \
    >"$work/bench.txt" 2>&1
status=$?
cat "$work/bench.txt"
[ "$status" -eq 0 ] || fail "travamint_bench ended with status $status"
grep -q 'ERROR OCCURRED' "$work/bench.txt" && fail "a benchmark reported an error"
listed=$("$bench/travamint_bench" --benchmark_list_tests 2>/dev/null | wc -l)
ran=$(grep -c '^BM_' "$work/bench.txt")
[ "$listed" -gt 0 ] && [ "$ran" -eq "$listed" ] || fail "$ran of $listed benchmarks ran"

start_display "$work" 1280x1024 || die "Xvfb did not start"
unset QT_QPA_PLATFORM
size=$(timeout 30 "$bench/travamint_startprobe" 2>"$work/err" | tail -n1)
status=$?
[ "$status" -eq 0 ] && [[ "$size" =~ ^[0-9]+x[0-9]+$ ]] ||
    fail "travamint_startprobe ended with status $status, printing \"$size\": $(cat "$work/err")"
if HOME=$kept_home "$bench/travamint_startprobe" --keep "$here/../tests/rates/data/currency-api-usd.json" 2>"$work/err"; then
    HOME=$kept_home timeout 30 "$bench/travamint_startprobe" >"$work/kept" 2>"$work/err"
    status=$?
    inuse=$(awk '/^kept rates in use/ {print $5}' "$work/kept")
    [ "$status" -eq 0 ] && [ -n "$inuse" ] ||
        fail "travamint_startprobe with kept rates ended with status $status, printing \"$(cat "$work/kept")\": $(cat "$work/err")"
else
    fail "travamint_startprobe could not keep rates: $(cat "$work/err")"
fi
timeout 30 "$bench/travamint_bareprobe" "${size%x*}" "${size#*x}" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "travamint_bareprobe ended with status $status: $(cat "$work/err")"
finish "start-up probes: all painted and ended (the program's window ${size}; kept rates in use ${inuse:-never} ms" \
    "after its first paint)"
