#!/usr/bin/env bash
# Builds the fuzzer, and runs targets one after the other: all of them, for a minute each, unless told otherwise.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      e.g.  fuzz/run.sh 300 update-packs levels
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

case "${1:-}" in --help | -h) sed -n '2,4s/^# \?//p' fuzz/run.sh && exit ;; esac
seconds=60
if [[ ${1:-} =~ ^[1-9][0-9]*$ ]]; then seconds=$1 && shift; fi

install_packages
build fuzz orvane-fuzz
fuzzer=build/fuzz/bin/orvane-fuzz
status=0
for target in ${*:-$($fuzzer)}; do
    work=build/fuzz/runs/$target
    $fuzzer "$target" --seeds "$work/corpus"
    [ ! -d "fuzz/regressions/$target" ] || cp "fuzz/regressions/$target"/* "$work/corpus"
    if $fuzzer "$target" "$work/corpus" -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=1024 \
        -close_fd_mask=3 -artifact_prefix="$work/" >"$work/log" 2>&1; then
        echo "$target: $(grep '^Done' "$work/log"), $(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -1)"
    else
        echo "$target: FAILED, see $work/log" >&2
        status=1
    fi
done
exit $status
