#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz/run.sh BUILD_DIR [SECONDS]
# Runs every fuzz target of BUILD_DIR side by side for SECONDS (60 by default), starting from the seeds
# in fuzz/corpus/<target> and a working corpus kept in BUILD_DIR/fuzz-corpus/<target>. Prints the
# executions per target and fails on any finding, naming the input that shows it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
# The build lists the program of each fuzz target it defines, one a line.
list=$build/fuzz/targets.txt
[ -s "$list" ] || { echo "fuzz: $list is missing: configure $build with -DTRAVAMINT_BUILD_FUZZ=ON"; exit 1; }
mapfile -t programs <"$list"
targets=()
for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "fuzz: $program is not built"; exit 1; }
    targets+=("$(basename "$program")")
done

pids=()
logs=()
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    logs+=("$build/fuzz-artifacts/$t.log")
    mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-artifacts/$t"
    "${programs[$i]}" -max_total_time="$seconds" -timeout=10 -max_len=512 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$t/" "$build/fuzz-corpus/$t" "$here/corpus/$t" \
        >"${logs[$i]}" 2>&1 &
    pids+=($!)
done

failed=0
printf '%-16s %14s %10s %8s\n' target executions exec/s result
for i in "${!targets[@]}"; do
    log=${logs[$i]}
    wait "${pids[$i]}"
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
    result=ok
    [ "$status" -eq 0 ] || { result=FINDING; failed=1; }
    printf '%-16s %14s %10s %8s\n' "${targets[$i]}" "${runs:-?}" "${rate:-?}" "$result"
done

if [ "$failed" -ne 0 ]; then
    for i in "${!targets[@]}"; do
        log=${logs[$i]}
        grep -qE '^(==[0-9]+==ERROR|SUMMARY|property failed)|runtime error' "$log" || continue
        echo "---- ${targets[$i]}"
        grep -E -A4 'property failed|runtime error|==ERROR' "$log" | head -n 30
        grep -E '^artifact_prefix|Test unit written to' "$log"
        echo "replay: ${programs[$i]} <the file above>"
    done
    exit 1
fi
