#!/bin/sh
# How long `fretlore-cli identify -` takes to name COUNT chords (default 1,000,000) read from
# standard input, in plain lines and in JSON lines. The chords are every fret word of a fixed
# pseudo-random sequence: six strings, each muted or on frets 0 to 12, in the three spellings
# the command line takes (x32010, x,3,2,0,1,0 and MIDI codes).
#   bench/cli/measure-identify-stream.sh build/release
set -eu
build=$(realpath "${1:-build/release}")
cli=$build/src/cli/fretlore-cli
count=${COUNT:-1000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v count="$count" 'BEGIN {
    srand(21)
    open[1] = 40; open[2] = 45; open[3] = 50; open[4] = 55; open[5] = 59; open[6] = 64
    for (n = 0; n < count; n++) {
        compact = ""; commas = ""; midi = ""; notes = 0
        for (s = 1; s <= 6; s++) {
            fret = int(rand() * 14) - 1
            word = fret < 0 ? "x" : fret
            compact = compact (fret >= 10 ? "x" : word)
            commas = commas (s > 1 ? "," : "") word
            if (fret >= 0) { midi = midi (midi == "" ? "" : "~") (open[s] + fret); notes++ }
        }
        kind = n % 3
        if (kind == 0) print compact
        else if (kind == 1) print commas
        else print (notes < 2 ? "xxxxxx" : midi) # a MIDI code joins two notes or more
    }
}' >"$input"

measure() { # label options...
    label=$1
    shift
    start=$(date +%s%N)
    "$cli" identify - "$@" <"$input" >/dev/null || true
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v count="$count" -v label="$label" 'BEGIN {
        printf "%-12s %d chords in %.2f s (%.0f chords a second)\n", label, count, ns / 1e9,
               count / (ns / 1e9)
    }'
}
measure "plain lines"
measure "JSON lines" --json
