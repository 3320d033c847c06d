#!/bin/sh
# Time from start to the first painted main window, and the memory resident then, for a minimal
# Qt window of the same size with sixty buttons and for the program, under a virtual X server.
# Runs go in pairs (the minimal window, then the program) so that a busy moment of the machine
# weighs on both alike; each run has a fresh home folder and a time limit (TIMEOUT seconds,
# default 20), so a program that never paints is reported instead of waited for.
# The program is measured on two computers: one whose sound card is ALSA's null device (sound
# plays, nobody hears it) and one without any sound (no sound server, no card). RUNS pairs each
# (default 25); medians and the program's ratios to the minimal window are printed.
#   bench/startup/measure-startup.sh build/release
set -eu
build=$(realpath "$1")
runs=${RUNS:-25}
limit=${TIMEOUT:-20}
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of `program` with `sound` ("null" or "none"); appends "us kib cpu" to `file`.
run_once() { # file program sound
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    if [ "$3" = null ]; then
        printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/.asoundrc"
    else
        printf 'pcm.!default { type hw card 97 }\n' >"$home/.asoundrc"
    fi
    start=$(date +%s%N)
    line=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
           XDG_RUNTIME_DIR=$home/run PULSE_SERVER=unix:$home/run/no-sound-server \
           JACK_NO_START_SERVER=1 FRETLORE_FIRST_PAINT_PROBE=1 \
           timeout -k 2 "$limit" "$2" 2>&1 >/dev/null | grep '^first-paint' || true)
    rm -rf "$home"
    if [ -z "$line" ]; then
        echo "$2 ($3 sound): no first paint within $limit s" >&2
        echo "timeout" >>"$1"
        return
    fi
    set -- "$1" "$2" "$3" $line
    echo "$((($5 - start) / 1000)) $6 $7" >>"$1"
}

median() { # file column
    grep -v timeout "$1" | awk -v c="$2" '{print $c}' | sort -n |
        awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else print a[int((NR+1)/2)]}'
}

report() { # name file
    us=$(median "$2" 1)
    kib=$(median "$2" 2)
    cpu=$(median "$2" 3)
    late=$(grep -c timeout "$2" || true)
    awk -v name="$1" -v us="$us" -v kib="$kib" -v cpu="$cpu" -v late="$late" -v runs="$runs" \
        -v base_us="$base_us" -v base_kib="$base_kib" 'BEGIN {
        printf "%-34s first paint %6.1f ms (x%.2f, processor %5.1f ms)   resident %5.1f MiB (x%.2f)   median of %d, %d timed out\n",
               name, us / 1000, us / base_us, cpu / 1000, kib / 1024, kib / base_kib, runs - late, late }'
}

i=0
while [ "$i" -lt "$runs" ]; do
    run_once "$work/minimal" "$build/bench/bench_minimal_window" null
    run_once "$work/null" "$build/src/app/fretlore" null
    run_once "$work/minimal-silent" "$build/bench/bench_minimal_window" none
    run_once "$work/none" "$build/src/app/fretlore" none
    i=$((i + 1))
done

base_us=$(median "$work/minimal" 1)
base_kib=$(median "$work/minimal" 2)
report "minimal window, 60 buttons" "$work/minimal"
report "Fretlore Pro, null sound card" "$work/null"
base_us=$(median "$work/minimal-silent" 1)
base_kib=$(median "$work/minimal-silent" 2)
report "minimal window (no sound)" "$work/minimal-silent"
report "Fretlore Pro, no sound at all" "$work/none"
