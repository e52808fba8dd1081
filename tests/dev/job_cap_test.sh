#!/usr/bin/env bash
# ./dev's job cap: six jobs started through start_capped with ROULETTE_JOBS=2 never run more than
# two at once, and all six run. Each job records when it ran; the overlap is counted from those
# records, not from the cap's own bookkeeping.
set -euo pipefail
# shellcheck source=../../dev
source "$(dirname "${BASH_SOURCE[0]}")/../../dev"
export ROULETTE_JOBS=2
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
record_run() { # name
    local started
    started=$(date +%s.%N)
    sleep 0.3
    echo "$started $(date +%s.%N)" >"$records/$1.times"
}
for name in a b c d e f; do
    start_capped record_run "$name"
done
wait
ran=$(find "$records" -name '*.times' | wc -l)
most=$(most_at_once "$records"/*.times)
echo "jobs run: $ran, at most $most at once (cap 2)"
[ "$ran" -eq 6 ] || { echo "FAIL: $ran of 6 jobs ran"; exit 1; }
[ "$most" -eq 2 ] || { echo "FAIL: $most jobs ran at once, the cap is 2"; exit 1; }
