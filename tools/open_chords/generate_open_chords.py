#!/usr/bin/env python3
"""Writes the open-position voicings of the eleven keys C# to B.

The key of C was fingered by hand and is kept as written (ChordDataKeyC.cpp). For every other
key this tool searches the first six frets for every way of sounding the chord, fingers each
fret pattern the way a guitarist would, ranks the patterns and keeps as many as the open-chord
table asks for (COUNTS below). Its output is checked in as src/dictionary/OpenChordsData.cpp;
run it again only when the ranking changes:

    python3 tools/open_chords/generate_open_chords.py --output src/dictionary/OpenChordsData.cpp

Without --output it writes to standard output.

The chord formulas are read from the chord type catalogue, so both always agree.
"""

import functools
import itertools
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

OPEN_STRING_NOTES = [40, 45, 50, 55, 59, 64]  # string 6 (low E) first
MAX_FRET = 6
MAX_SPAN = 3  # highest fretted fret minus lowest
MIN_SOUNDING = 4

SEMITONES = {"1": 0, "b3": 3, "3": 4, "4": 5, "b5": 6, "5": 7, "#5": 8, "11": 5, "6": 9,
             "bb7": 9, "b7": 10, "7": 11, "b9": 1, "9": 2, "#9": 3, "#11": 6, "13": 9}

KEYS = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]

# How many variations each key shows, per chord type code ("-" is none). Column C is the
# hand-made key and is only used to check this table against ChordDataKeyC.cpp.
COUNTS = """
0  3 - 1 - 2 1 - 3 - 3 1 -
1  - 1 1 - 2 - 1 1 - 2 - 1
2  2 - 1 - 5 1 1 2 - 2 - 1
3  2 - 3 - 2 - - 2 - 2 - 2
4  2 2 2 - 2 1 1 2 1 1 - 1
5  - - 2 - 2 - 1 2 - 4 - 3
6  1 1 1 1 - 1 - - - 1 1 -
7  - - 1 - 1 1 1 2 1 2 1 1
8  1 - 1 1 1 1 1 - 1 1 - 1
9  4 - 2 - 1 1 - 1 - 2 1 -
10 - 1 1 - 3 - 2 - 1 3 - 2
11 1 - 1 1 1 1 1 1 - 1 1 1
12 4 - 1 - 1 2 1 1 - 2 - 1
13 - 2 1 1 1 1 3 - 1 2 1 1
14 - - 1 1 - 1 - - 1 1 - 1
15 2 2 1 1 1 1 - 2 - 2 1 1
16 - 1 2 - 2 - 2 1 1 3 - 1
17 - 1 1 1 1 1 1 1 - 2 1 -
18 3 - 1 - 1 2 - 1 - 3 - 1
19 1 1 2 - 1 - 1 1 1 1 - 2
20 2 1 1 1 1 1 - 1 1 2 1 -
21 1 1 1 1 1 - 1 1 1 2 1 1
22 1 1 1 - 1 - 1 1 - 4 - 2
23 1 1 - 1 1 1 2 1 1 1 1 1
24 3 - 1 - 1 2 - 3 - 1 2 -
25 2 1 2 - 1 - 1 1 - 1 - 1
26 2 1 3 1 2 3 - 2 - 2 1 -
27 1 1 - 1 1 1 - 1 - 1 1 1
28 1 1 - 1 - 1 - - 2 1 1 1
29 1 1 1 1 1 1 - 2 1 1 1 -
30 2 - 3 - 3 1 1 3 - 2 - 1
31 3 - 3 1 2 1 1 3 - 1 1 1
32 1 1 1 - 1 2 2 1 - 1 1 1
33 1 1 - 1 1 - - 1 1 1 2 1
34 1 1 - - 1 1 - - 1 1 - -
"""

# The shapes every beginner's book opens with. The default charts store these exact codes, so
# the ranking must put them first, fingered just so; the tool stops if it does not.
FIRST_SHAPES = {
    ("D", 0): "0,6,0,6,0,0,2,1,3,3,2,2",
    ("E", 0): "0,0,2,2,2,3,1,1,0,0,0,0",
    ("A", 1): "0,6,0,0,2,2,2,3,1,1,0,0",
    ("A", 0): "0,6,0,0,2,1,2,2,2,3,0,0",
    ("G", 0): "3,2,2,1,0,0,0,0,0,0,3,3",
    ("F", 0): "0,6,0,0,3,3,2,2,1,1,1,1",
}

# Voicings settled by hand where the ranking alone would choose or finger differently; each
# must still be one of the playable shapes the search finds, and goes first.
HAND_CHOSEN = {
    # The ring finger lies across the top three strings at fret 2 (x01222), leaving the little
    # finger free, as the program's own examples show D# m7b5.
    ("D#", 13): "0,6,0,0,1,1,2,3,2,7,2,3;2,3,1",
    # D# 13b5b9 over the open low E: the index finger bars strings 4 to 2 at fret 2 (032223).
    ("D#", 33): "0,0,3,2,2,1,2,7,2,1,3,3;2,4,2",
}


def read_counts():
    counts = {}
    for line in COUNTS.strip().splitlines():
        fields = line.split()
        code = int(fields[0])
        for key, field in zip(KEYS, fields[1:]):
            counts[(key, code)] = 0 if field == "-" else int(field)
    return counts


def read_chord_types():
    """(code, name, formula) of every chord type, as the catalogue holds them."""
    source = (ROOT / "src/theory/ChordTypes.cpp").read_text()
    rows = re.findall(r'\{(\d+), "([^"]*)", "([^"]*)"', source)
    types = [(int(code), name, formula) for code, name, formula in rows]
    assert [t[0] for t in types] == list(range(35)), "chord type catalogue not found"
    return types


class Chord:
    def __init__(self, key_code, formula):
        self.tokens = formula.split("-")
        self.root = key_code
        self.tone_of = {}  # pitch class -> token
        for token in self.tokens:
            self.tone_of[(key_code + SEMITONES[token]) % 12] = token
        # The fifth may always be left out; the root too when the chord has five or more
        # tones; and the ninth in the eleventh and thirteenth chords.
        self.optional = {"5"}
        if len(self.tokens) >= 5:
            self.optional.add("1")
        if self.tokens[-1] in ("11", "13"):
            self.optional.add("9")

    def missing(self, pitch_classes):
        return [t for t in self.tokens
                if (self.root + SEMITONES[t]) % 12 not in pitch_classes]


def fret_patterns(chord):
    """Every choice of fret (or None for muted) per string that sounds only chord tones."""
    choices = []
    for open_note in OPEN_STRING_NOTES:
        frets = [f for f in range(MAX_FRET + 1) if (open_note + f) % 12 in chord.tone_of]
        choices.append([None] + frets)
    for frets in itertools.product(*choices):
        sounding = [f for f in frets if f is not None]
        if len(sounding) < MIN_SOUNDING:
            continue
        fretted = [f for f in sounding if f > 0]
        if fretted and max(fretted) - min(fretted) > MAX_SPAN:
            continue
        pitch_classes = {(OPEN_STRING_NOTES[s] + f) % 12
                         for s, f in enumerate(frets) if f is not None}
        if any(t not in chord.optional for t in chord.missing(pitch_classes)):
            continue
        yield frets


def barre_span(strings):
    """Index range (thickest, thinnest) covered by a finger on several strings."""
    return min(strings), max(strings)


def fingerings(frets):
    """Every way to hold the fretted strings with fingers 1 to 4, as {string index: finger}."""
    fretted = [s for s, f in enumerate(frets) if f]
    result = []

    def place(i, chosen):
        if i == len(fretted):
            result.append(dict(chosen))
            return
        string = fretted[i]
        for finger in range(1, 5):
            ok = True
            for other, other_finger in chosen.items():
                a, b = frets[string], frets[other]
                if other_finger == finger and a != b:
                    ok = False  # one finger, one fret
                elif other_finger < finger and frets[other] > a:
                    ok = False  # a lower finger never sits above a higher one
                elif other_finger > finger and frets[other] < a:
                    ok = False
                if not ok:
                    break
            if ok:
                chosen[string] = finger
                place(i + 1, chosen)
                del chosen[string]

    place(0, {})
    return [f for f in result if barres_hold(frets, f) and hand_fits(frets, f)]


def hand_fits(frets, fingering):
    """Fingers side by side on one fret lie in finger order across the strings, thicker string
    first; all four on one fret need neighbouring strings."""
    by_fret = {}
    for string, finger in fingering.items():
        by_fret.setdefault(frets[string], {}).setdefault(finger, []).append(string)
    for fingers in by_fret.values():
        order = sorted(fingers)
        for low, high in zip(order, order[1:]):
            if max(fingers[low]) > min(fingers[high]):
                return False
        if len(order) == 4:
            strings = sorted(s for group in fingers.values() for s in group)
            if strings[-1] - strings[0] != len(strings) - 1:
                return False
    return True


def barres_hold(frets, fingering):
    for finger in set(fingering.values()):
        strings = [s for s, f in fingering.items() if f == finger]
        if len(strings) < 2:
            continue
        thick, thin = barre_span(strings)
        fret = frets[strings[0]]
        for s in range(thick, thin + 1):
            if frets[s] is None or frets[s] < fret:
                return False  # a barre cannot pass over an open or muted string
            if finger > 1 and frets[s] != fret:
                return False  # only the index finger lies flat under other fingers
        # A middle, ring or little finger laid flat over three or more strings leaves no room
        # for another finger on its fret; over two neighbouring strings it is just a fingertip.
        if finger > 1 and thin - thick > 1 and any(
                f != finger and frets[s] == fret for s, f in fingering.items()):
            return False
    return True


def fingering_cost(frets, fingering):
    """How awkward a hold is: stretches, the little finger, barres."""
    by_finger = {}
    for string, finger in fingering.items():
        by_finger.setdefault(finger, []).append(string)
    used = sorted(by_finger)
    cost = 0.0
    for low, high in zip(used, used[1:]):
        fret_gap = frets[by_finger[high][0]] - frets[by_finger[low][0]]
        finger_gap = high - low
        cost += 3.0 * max(0, fret_gap - finger_gap)  # fingers stretched apart
        cost += 1.0 * max(0, finger_gap - max(fret_gap, 1))  # a finger left idle between
    if 4 in by_finger:
        cost += 2.0
    for finger, strings in by_finger.items():
        if len(strings) > 1:
            thick, thin = barre_span(strings)
            cost += 1.5 if finger == 1 else 3.0
            cost += 0.5 * (thin - thick - 1)
    cost += 0.05 * sum(fingering.values())
    # Two fingers of one fret held far apart across the strings, with a higher finger on a
    # string between them, cross the hand over itself.
    for a, b in itertools.combinations(sorted(fingering), 2):
        if frets[a] == frets[b] and fingering[a] != fingering[b] and b - a > 2:
            for c in range(a + 1, b):
                if c in fingering and fingering[c] > fingering[b]:
                    cost += 5.0
    return cost


@functools.lru_cache(maxsize=None)  # the same fret patterns come back for many chords
def best_fingering(frets):
    options = fingerings(frets)
    if not options:
        return None
    return min(options, key=lambda f: (fingering_cost(frets, f), sorted(f.items())))


def voicing_score(chord, frets, fingering):
    """Lower is better: what a guitarist looks for in an open chord."""
    sounding = [s for s, f in enumerate(frets) if f is not None]
    pitch_classes = {(OPEN_STRING_NOTES[s] + frets[s]) % 12 for s in sounding}
    bass = (OPEN_STRING_NOTES[sounding[0]] + frets[sounding[0]]) % 12
    score = fingering_cost(frets, fingering)
    bass_token = chord.tone_of[bass]
    if bass_token != "1":
        score += 4.0 if bass_token == "5" else 7.0
    for token in chord.missing(pitch_classes):
        score += {"5": 2.0 if len(chord.tokens) > 3 else 3.0, "1": 5.0, "9": 3.0}[token]
    score += 1.5 * (6 - len(sounding))
    opens = sum(1 for s in sounding if frets[s] == 0)
    score -= 0.6 * opens
    inner_muted = sum(1 for s in range(sounding[0], sounding[-1]) if frets[s] is None)
    score += 5.0 * inner_muted
    # A strum runs from the bass to the treble: silent top strings thin the chord out far
    # more than a silent bass string.
    if frets[5] is None:
        score += 3.0
        if frets[4] is None:
            score += 2.0
    fretted = [f for f in frets if f]
    if fretted:
        # Open chords live at the nut; every fret further up the neck counts against a shape.
        score += 0.3 * max(fretted) + 1.0 * max(0, max(fretted) - 3)
    score += 0.4 * len(set(fingering.values()))
    return score


def write_code(frets, fingering):
    """The fingering code: fret,finger pairs from string 6, then the barre groups."""
    fingers = {}
    groups = []
    for finger in sorted(set(fingering.values())):
        strings = sorted(s for s, f in fingering.items() if f == finger)
        if len(strings) == 1:
            fingers[strings[0]] = finger
            continue
        thick, thin = barre_span(strings)
        if thin - thick == 1:
            # Two neighbouring strings under one fingertip are written without a barre line.
            fingers[thick] = fingers[thin] = finger
            continue
        fret = frets[strings[0]]
        for s in range(thick, thin + 1):
            if s in (thick, thin):
                fingers[s] = finger
            elif frets[s] == fret and fingering.get(s) == finger:
                fingers[s] = 7
        groups.append(f"{fret},{6 - thick},{6 - thin}")
    pairs = []
    for s, fret in enumerate(frets):
        if fret is None:
            pairs += ["0", "6"]
        elif fret == 0:
            pairs += ["0", "0"]
        else:
            pairs += [str(fret), str(fingers[s])]
    return ";".join([",".join(pairs)] + groups)


def read_code_frets(code):
    numbers = [int(n) for n in code.split(";")[0].split(",")]
    return tuple(None if numbers[2 * s + 1] == 6 else numbers[2 * s] for s in range(6))


def too_close(frets, chosen):
    """A variation that only silences strings of another (or sounds a few more) is no new
    shape."""
    for other in chosen:
        both = [s for s in range(6) if frets[s] is not None and other[s] is not None]
        if all(frets[s] == other[s] for s in both):
            return True
    return False


def voicings_for(key_code, formula, count, first_shape, hand_chosen):
    chord = Chord(key_code, formula)
    ranked = []
    for frets in fret_patterns(chord):
        fingering = best_fingering(frets)
        if fingering is None:
            continue
        ranked.append((voicing_score(chord, frets, fingering), frets, fingering))
    with_open = [r for r in ranked if 0 in r[1]]
    if with_open:
        ranked = with_open  # open strings wherever the chord allows them
    ranked.sort(key=lambda r: (r[0], [(-1 if f is None else f) for f in r[1]]))
    if first_shape is not None:
        first_frets = read_code_frets(first_shape)
        assert ranked and ranked[0][1] == first_frets, (
            f"{KEYS[key_code]} {formula}: expected {first_shape} first, ranked "
            f"{write_code(ranked[0][1], ranked[0][2]) if ranked else 'nothing'}")
    chosen = []
    if hand_chosen is not None:
        hand_frets = read_code_frets(hand_chosen)
        assert any(r[1] == hand_frets for r in ranked), f"{hand_chosen} is no playable shape"
        ranked = [r for r in ranked if r[1] == hand_frets] + [r for r in ranked if r[1] != hand_frets]
    for _, frets, fingering in ranked:
        if len(chosen) == count:
            break
        if not too_close(frets, [c[0] for c in chosen]):
            chosen.append((frets, fingering))
    distinct_shapes = len(chosen)
    for _, frets, fingering in ranked:  # fall back on near neighbours when shapes run out
        if len(chosen) == count:
            break
        if all(frets != c[0] for c in chosen):
            chosen.append((frets, fingering))
    assert len(chosen) == count, f"{KEYS[key_code]} {formula}: only {len(chosen)} of {count}"
    codes = [write_code(frets, fingering) for frets, fingering in chosen]
    if hand_chosen is not None:
        codes[0] = hand_chosen
    if first_shape is not None:
        assert codes[0] == first_shape, f"{KEYS[key_code]} {formula}: fingered {codes[0]}"
    return codes, len(ranked), distinct_shapes < count


def main():
    counts = read_counts()
    types = read_chord_types()
    lines = []
    scarce = []
    total_lists = total_codes = 0
    for key_code in range(1, 12):
        key = KEYS[key_code]
        lines.append(f"    {{ // {key}")
        for code, name, formula in types:
            count = counts[(key, code)]
            text = ""
            if count:
                codes, candidates, near = voicings_for(key_code, formula, count,
                                                       FIRST_SHAPES.get((key, code)),
                                                       HAND_CHOSEN.get((key, code)))
                text = f"{count}|" + "|".join(codes)
                total_lists += 1
                total_codes += count
                if candidates <= count + 3 or near:
                    scarce.append(f"{key} {name}: {candidates} playable shapes for {count}"
                                  + (", near neighbours used" if near else ""))
            lines.append(f'        "{text}", // {name}')
        lines.append("    },")
    assert (total_lists, total_codes) == (267, 364), (total_lists, total_codes)
    for note in scarce:
        print(f"few choices: {note}", file=sys.stderr)

    text = "\n".join([
        "// Written by tools/open_chords/generate_open_chords.py; edit the tool, not this file.",
        "// clang-format off",
        '#include "dictionary/OpenChordsData.h"',
        "",
        "namespace fretlore {",
        "",
        "// Open-position voicings of the keys C# to B (index key code - 1), by chord type code.",
        "const OpenChordRows kGeneratedOpenChords = {{",
        *lines,
        "}};",
        "",
        "} // namespace fretlore",
        "// clang-format on",
        "",
    ])
    if len(sys.argv) == 3 and sys.argv[1] == "--output":
        pathlib.Path(sys.argv[2]).write_text(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
