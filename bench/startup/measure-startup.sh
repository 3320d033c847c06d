#!/bin/sh
# Time from start to the first painted main window, and the memory resident then, for the
# program and for a minimal Qt window of the same size with sixty buttons, under a virtual X
# server. Each is started RUNS times (default 15) in a fresh home folder; medians are printed.
#   bench/startup/measure-startup.sh build/release
set -eu
build=$(realpath "$1")
runs=${RUNS:-15}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

measure() { # name program
    times=$(mktemp)
    rss=$(mktemp)
    cpu=$(mktemp)
    i=0
    while [ "$i" -lt "$runs" ]; do
        home=$(mktemp -d)
        mkdir -m 700 "$home/run"
        start=$(date +%s%N)
        line=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
               XDG_RUNTIME_DIR=$home/run FRETLORE_FIRST_PAINT_PROBE=1 "$2" 2>&1 >/dev/null |
               grep '^first-paint' || true)
        rm -rf "$home"
        if [ -z "$line" ]; then
            echo "$1: no first paint reported" >&2
            exit 1
        fi
        set -- "$1" "$2" $line
        echo $((($4 - start) / 1000)) >>"$times"
        echo "$5" >>"$rss"
        echo "$6" >>"$cpu"
        set -- "$1" "$2"
        i=$((i + 1))
    done
    median_us=$(sort -n "$times" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    median_kib=$(sort -n "$rss" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    median_cpu=$(sort -n "$cpu" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    awk -v name="$1" -v us="$median_us" -v kib="$median_kib" -v cpu="$median_cpu" \
        -v runs="$runs" 'BEGIN {
        printf "%-28s first paint %6.1f ms (processor %5.1f ms)   resident %5.1f MiB   (median of %d)\n",
               name, us / 1000, cpu / 1000, kib / 1024, runs }'
    rm -f "$times" "$rss" "$cpu"
}

measure "minimal window, 60 buttons" "$build/bench/bench_minimal_window"
measure "Fretlore Pro main window" "$build/src/app/fretlore"
