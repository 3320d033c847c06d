#!/bin/sh
# Wall time of `fretlore-cli chord C Major`, start to end, beside a minimal C++ program that
# prints a few lines, run alternately in ROUNDS rounds (default 5) of RUNS starts each (default
# 200). The best round of each is kept, which leaves out the rounds another program on the
# machine disturbed; the figures are per start, and the ratio is the lookup's over the floor's.
#   bench/cli/measure-cli-startup.sh build/release
set -eu
build=$(realpath "${1:-build/release}")
cli=$build/src/cli/fretlore-cli
floor=$build/bench/bench_minimal_program
runs=${RUNS:-200}
rounds=${ROUNDS:-5}
for program in "$cli" "$floor"; do
    if [ ! -x "$program" ]; then
        echo "missing $program: cmake --build $build --target fretlore-cli bench_minimal_program" >&2
        exit 1
    fi
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export FRETLORE_DATA_DIR="$data"

round() { # program words...: nanoseconds for $runs starts
    start=$(date +%s%N)
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$@" >/dev/null
        i=$((i + 1))
    done
    echo $(($(date +%s%N) - start))
}

best_cli=
best_floor=
r=0
while [ "$r" -lt "$rounds" ]; do
    t=$(round "$cli" chord C Major)
    if [ -z "$best_cli" ] || [ "$t" -lt "$best_cli" ]; then best_cli=$t; fi
    t=$(round "$floor")
    if [ -z "$best_floor" ] || [ "$t" -lt "$best_floor" ]; then best_floor=$t; fi
    r=$((r + 1))
done
awk -v cli="$best_cli" -v floor="$best_floor" -v runs="$runs" 'BEGIN {
    printf "fretlore-cli chord C Major  %.3f ms a start\n", cli / runs / 1e6
    printf "minimal C++ program         %.3f ms a start\n", floor / runs / 1e6
    printf "ratio                       %.2f\n", cli / floor
}'
echo "libraries mapped by the lookup: $(ldd "$cli" | grep -c '=>')"
