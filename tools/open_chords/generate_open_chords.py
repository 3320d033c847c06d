#!/usr/bin/env python3
"""Writes the open-position voicings of the eleven keys C# to B.

The key of C was fingered by hand and is kept as written (ChordDataKeyC.cpp). For every other
key this tool searches the first six frets for every way of sounding the chord, fingers each
fret pattern the way a guitarist would, ranks the patterns and keeps as many as the open-chord
table asks for (COUNTS below). Its output is checked in as src/dictionary/OpenChordsData.cpp;
run it again only when the ranking changes:

    python3 tools/open_chords/generate_open_chords.py --output src/dictionary/OpenChordsData.cpp

Without --output it writes to standard output. To see why a shape won, list every candidate of
one key and chord type with the terms of its score:

    python3 tools/open_chords/generate_open_chords.py --explain G sus4

The chord formulas are read from the chord type catalogue, so both always agree.

How the shapes are ranked, the way a chord book chooses them:
- a score adds up what makes a shape awkward or thin (stretches, barres, silent strings, tones
  left out, a string muted between two that sound, a clash of seconds low in the bass, frets
  far from the nut) and takes off a little for every open string;
- two rules come before the score: the first variation has the root as its lowest note, and no
  variation sounds a ninth, eleventh or thirteenth below the root. A shape that breaks a rule
  only comes first where no playable shape keeps it; the tool reports those chords;
- suspended, added-ninth, sixth, major seventh and minor seventh chords are taught as a small
  change to the key's first major or minor triad or seventh, so a shape close to it scores
  better;
- a diminished seventh or augmented chord has no note that must lie in the bass, and keys that
  share its notes share its easiest shape.
"""

import argparse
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
LOW_C = 48  # the C on string 5, fret 3: below it two lowest notes a second apart sound muddy

SEMITONES = {"1": 0, "b3": 3, "3": 4, "4": 5, "b5": 6, "5": 7, "#5": 8, "11": 5, "6": 9,
             "bb7": 9, "b7": 10, "7": 11, "b9": 1, "9": 2, "#9": 3, "#11": 6, "13": 9}
# Tones above the octave: a voicing never puts them under the root.
EXTENSIONS = {"b9", "9", "#9", "11", "#11", "13"}

KEYS = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]

MAJOR, MINOR, SEVEN = 0, 1, 2
DIM7, AUGMENTED = 8, 34
# Chords a book teaches as a change to the key's first triad or seventh: type -> that chord.
TAUGHT_FROM = {3: MAJOR, 9: MAJOR, 12: MAJOR, 18: MAJOR, 5: SEVEN, 10: MINOR}
# Chords built of equal steps: the same notes come back every so many semitones.
SYMMETRIC_STEP = {DIM7: 3, AUGMENTED: 4}

# Score weights. A tone left out and a string muted between sounding strings cost the same.
MISSING_TONE = 7.0
ROOT_LEFT_OUT = 2.0  # on top of MISSING_TONE
SILENT_STRING = 1.5
SYMMETRIC_SILENT_STRING = 0.75  # a dim7 or augmented chord is whole on four strings: more only double
OPEN_STRING = -0.6
FINGER = 0.4
LOW_SECOND = 3.0
UNLIKE_TRIAD = 2.0  # a fret of difference from the triad or seventh the chord is taught from
MUTE_CHANGE = 2.0  # a string silenced or added, in that difference

# Fingering weights.
STRETCH = 2.0  # a fret between two neighbouring fingers
LITTLE_FINGER = 1.5
INDEX_BARRE = 1.0
OTHER_BARRE = 3.0
BARRE_STRING = 0.25  # every string a barre covers beyond two

ROOT_IN_BASS = "root in the bass"
NOTHING_BELOW_ROOT = "no 9th, 11th or 13th below the root"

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
# the ranking must put them first, fingered just so; the tool stops if it does not. F major has
# only one open variation, x03211, kept as the charts store it though its bass is the third.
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
    # The ring finger lies across the top three strings at fret 2 (xx1222), leaving the little
    # finger free; the open A would put the flat fifth under the root.
    ("D#", 13): "0,6,0,6,1,1,2,3,2,7,2,3;2,3,1",
    # D# 13b5b9 over the open low E: the index finger bars strings 4 to 2 at fret 2 (032223).
    # No open shape holds all six tones over a D# in the bass.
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
    def __init__(self, key_code, type_code, formula):
        self.tokens = formula.split("-")
        self.root = key_code
        self.type_code = type_code
        # Any note of a diminished seventh or augmented chord may lie in the bass.
        self.symmetric = type_code in SYMMETRIC_STEP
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
        cost += STRETCH * max(0, fret_gap - finger_gap)  # fingers stretched apart
        cost += 1.0 * max(0, finger_gap - max(fret_gap, 1))  # a finger left idle between
    if 4 in by_finger:
        cost += LITTLE_FINGER
    for finger, strings in by_finger.items():
        if len(strings) > 1:
            thick, thin = barre_span(strings)
            cost += INDEX_BARRE if finger == 1 else OTHER_BARRE
            cost += BARRE_STRING * (thin - thick - 1)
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
    # A finger kept free counts as the score counts it: one index barre over five strings beats
    # a short barre with two more fingers beside it on the same fret.
    return min(options, key=lambda f: (fingering_cost(frets, f) + FINGER * len(set(f.values())),
                                       sorted(f.items())))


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



def sounding_notes(frets):
    return [OPEN_STRING_NOTES[s] + f for s, f in enumerate(frets) if f is not None]


def shape_distance(frets, other):
    """How far a guitarist's fingers move from one shape to the other."""
    distance = 0.0
    for a, b in zip(frets, other):
        if (a is None) != (b is None):
            distance += MUTE_CHANGE
        elif a is not None:
            distance += abs(a - b)
    return distance


def score_terms(chord, frets, fingering, taught_from):
    """What a guitarist weighs in an open chord, term by term; lower is better."""
    sounding = [s for s, f in enumerate(frets) if f is not None]
    notes = sounding_notes(frets)
    pitch_classes = {n % 12 for n in notes}
    terms = {"fingering": fingering_cost(frets, fingering),
             "fingers": FINGER * len(set(fingering.values()))}
    missing = chord.missing(pitch_classes)
    terms["tones left out"] = MISSING_TONE * len(missing) + (ROOT_LEFT_OUT if "1" in missing
                                                             else 0.0)
    inner_muted = sum(1 for s in range(sounding[0], sounding[-1]) if frets[s] is None)
    terms["muted inside"] = MISSING_TONE * inner_muted
    terms["silent strings"] = (SYMMETRIC_SILENT_STRING if chord.symmetric else SILENT_STRING) * (
        6 - len(sounding))
    # A strum runs from the bass to the treble: silent top strings thin the chord out far
    # more than a silent bass string.
    terms["silent top"] = (3.0 if frets[5] is None else 0.0) + (
        2.0 if frets[5] is None and frets[4] is None else 0.0)
    terms["open strings"] = OPEN_STRING * sum(1 for s in sounding if frets[s] == 0)
    fretted = [f for f in frets if f]
    # Open chords live at the nut; every fret further up the neck counts against a shape.
    terms["up the neck"] = (0.3 * max(fretted) + 1.0 * max(0, max(fretted) - 3)) if fretted else 0.0
    if not chord.symmetric:
        bass_token = chord.tone_of[min(notes) % 12]
        terms["bass"] = 0.0 if bass_token == "1" else 4.0 if bass_token == "5" else 7.0
    low = sorted(notes)[:2]
    terms["low second"] = LOW_SECOND if low[1] < LOW_C and 1 <= low[1] - low[0] <= 2 else 0.0
    # Only the first shape is taught from the triad; later variations show other ways to play
    # the chord (Candidate keeps this term out of their rank).
    if taught_from is not None:
        terms["unlike the triad"] = UNLIKE_TRIAD * shape_distance(frets, taught_from)
    return terms


def broken_rules(chord, frets):
    """The rules a shape breaks as a first variation; later variations need only the second."""
    if chord.symmetric:
        return []
    notes = sounding_notes(frets)
    broken = []
    if min(notes) % 12 != chord.root:  # an open string may lie under a higher string's fret
        broken.append(ROOT_IN_BASS)
    roots = [n for n in notes if n % 12 == chord.root]
    lowest_root = min(roots) if roots else min(notes) + 1
    if any(chord.tone_of[n % 12] in EXTENSIONS and n < lowest_root for n in notes):
        broken.append(NOTHING_BELOW_ROOT)
    return broken


class Candidate:
    def __init__(self, chord, frets, fingering, taught_from):
        self.frets = frets
        self.fingering = fingering
        self.terms = score_terms(chord, frets, fingering, taught_from)
        self.score = sum(self.terms.values())  # as a first variation
        self.later_score = self.score - self.terms.get("unlike the triad", 0.0)
        self.broken = broken_rules(chord, frets)
        self.tie = [(-1 if f is None else f) for f in frets]

    def first_rank(self):
        return (len(self.broken), self.score, self.tie)

    def later_rank(self):
        return (int(NOTHING_BELOW_ROOT in self.broken), self.later_score, self.tie)


def fret_text(frets):
    return "".join("x" if f is None else str(f) if f < 10 else f"({f})" for f in frets)


def candidates_for(chord, taught_from):
    result = []
    for frets in fret_patterns(chord):
        fingering = best_fingering(frets)
        if fingering is not None:
            result.append(Candidate(chord, frets, fingering, taught_from))
    return result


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


class Cell:
    """The voicings chosen for one key and chord type, with what the report needs."""

    def __init__(self, codes, first, candidates, near_neighbours):
        self.codes = codes
        self.first = first  # the Candidate in first place
        self.candidates = candidates
        self.near_neighbours = near_neighbours


def choose(key_code, type_code, formula, count, taught_from):
    key = KEYS[key_code]
    chord = Chord(key_code, type_code, formula)
    candidates = candidates_for(chord, taught_from)
    assert candidates, f"{key} {formula}: no playable shape"
    first_order = sorted(candidates, key=Candidate.first_rank)
    later_order = sorted(candidates, key=Candidate.later_rank)
    fixed = FIRST_SHAPES.get((key, type_code)) or HAND_CHOSEN.get((key, type_code))
    if fixed is not None:
        fixed_frets = read_code_frets(fixed)
        matches = [c for c in candidates if c.frets == fixed_frets]
        assert matches, f"{key} {formula}: {fixed} is no playable shape"
        first = matches[0]
    else:
        first = first_order[0]
    chosen = [first]
    for candidate in later_order:
        if len(chosen) == count:
            break
        if not too_close(candidate.frets, [c.frets for c in chosen]):
            chosen.append(candidate)
    distinct_shapes = len(chosen)
    for candidate in later_order:  # fall back on near neighbours when shapes run out
        if len(chosen) == count:
            break
        if all(candidate.frets != c.frets for c in chosen):
            chosen.append(candidate)
    assert len(chosen) == count, f"{key} {formula}: only {len(chosen)} of {count}"
    codes = [write_code(c.frets, c.fingering) for c in chosen]
    if fixed is not None:
        codes[0] = fixed
    if (key, type_code) in FIRST_SHAPES:
        assert codes[0] == FIRST_SHAPES[(key, type_code)], f"{key} {formula}: {codes[0]}"
    return Cell(codes, first, candidates, distinct_shapes < count)


def generate(types, counts, only=None):
    """Every key's cells, or with only=(key code, type code) that one cell (and the triads and
    sevenths of its key it may be taught from), whose candidates the caller wants to see."""
    cells = {}
    firsts = {}  # (key code, type code) -> frets of the first variation, for TAUGHT_FROM
    for key_code in range(1, 12) if only is None else [only[0]]:
        for code, _name, formula in types:
            count = counts[(KEYS[key_code], code)]
            wanted = code in TAUGHT_FROM.values() or (
                count if only is None else only == (key_code, code))
            if not wanted:
                continue
            reference = TAUGHT_FROM.get(code)
            taught_from = firsts.get((key_code, reference)) if reference is not None else None
            # A diminished seventh or augmented chord scores no note as its bass, so every key
            # sharing its notes has the same candidates, scored alike, and takes the same
            # easiest shape.
            cell = choose(key_code, code, formula, max(1, count), taught_from)
            firsts[(key_code, code)] = read_code_frets(cell.codes[0])
            cells[(key_code, code)] = cell
    return cells


def rule_notes(key_code, type_code, formula, cell):
    """What the closing report says about one cell: every variation that breaks a rule, and
    whether a playable shape would have kept it."""
    chord = Chord(key_code, type_code, formula)
    keepable_first = any(not c.broken for c in cell.candidates)
    keepable_later = any(NOTHING_BELOW_ROOT not in c.broken for c in cell.candidates)
    notes = []
    for i, code in enumerate(cell.codes, 1):
        frets = read_code_frets(code)
        broken = broken_rules(chord, frets)
        if i > 1:
            broken = [rule for rule in broken if rule == NOTHING_BELOW_ROOT]
        if not broken:
            continue
        keepable = keepable_first if i == 1 else keepable_later
        if not keepable:
            why = f"no playable shape in frets 0-{MAX_FRET} keeps it"
        elif (KEYS[key_code], type_code) in FIRST_SHAPES:
            why = "kept: the default charts store it"
        else:
            why = "kept as fingered by hand"
        notes.append(f"variation {i} {fret_text(frets)} breaks '{'; '.join(broken)}' ({why})")
    if cell.near_neighbours:
        notes.append("too few distinct shapes: a near neighbour fills the list")
    return notes


def explain(key_name, type_name, types, counts):
    key_code = KEYS.index(key_name) if key_name in KEYS else -1
    if key_code < 1:
        sys.exit(f"--explain: the key is one of {' '.join(KEYS[1:])} (C is fingered by hand)")
    # A name first: "13" is the thirteenth chord, not chord type code 13.
    rows = [t for t in types if t[1] == type_name] or [t for t in types if str(t[0]) == type_name]
    if not rows:
        sys.exit(f"--explain: no chord type {type_name!r}")
    code, name, formula = rows[0]
    cell = generate(types, counts, only=(key_code, code))[(key_code, code)]
    count = counts[(key_name, code)]
    print(f"{key_name} {name} ({formula}): {count or 'no'} variation(s) in the table, "
          f"{len(cell.candidates)} playable shapes in frets 0-{MAX_FRET}")
    for i, c in enumerate(cell.codes, 1):
        print(f"  variation {i}: {fret_text(read_code_frets(c))}  {c}")
    print("Candidates in first-variation order: the rules broken first, then the score. Later")
    print("variations follow the score without the triad term (column 'later').")
    term_names = list(cell.candidates[0].terms)
    print("  shape    score  later  " + "  ".join(term_names) + "  | rules broken")
    for c in sorted(cell.candidates, key=Candidate.first_rank):
        values = "  ".join(f"{c.terms[t]:>{len(t)}.2f}" for t in term_names)
        print(f"  {fret_text(c.frets):<7} {c.score:6.2f} {c.later_score:6.2f}  {values}  | "
              f"{', '.join(c.broken) or '-'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--output", help="the file to write instead of standard output")
    parser.add_argument("--explain", nargs=2, metavar=("KEY", "TYPE"),
                        help="list every candidate of one key and chord type with its score")
    parser.add_argument("--report", action="store_true",
                        help="list on standard error the chords whose first shape breaks a rule")
    args = parser.parse_args()
    counts = read_counts()
    types = read_chord_types()
    if args.explain:
        try:
            explain(args.explain[0], args.explain[1], types, counts)
        except BrokenPipeError:  # the reader (a pager, head) has seen enough
            sys.stderr.close()
        return
    cells = generate(types, counts)
    lines = []
    total_lists = total_codes = 0
    for key_code in range(1, 12):
        key = KEYS[key_code]
        lines.append(f"    {{ // {key}")
        for code, name, _formula in types:
            count = counts[(key, code)]
            text = ""
            if count:
                cell = cells[(key_code, code)]
                text = f"{count}|" + "|".join(cell.codes)
                total_lists += 1
                total_codes += count
                if args.report:
                    for note in rule_notes(key_code, code, _formula, cell):
                        print(f"{key} {name}: {note}", file=sys.stderr)
            lines.append(f'        "{text}", // {name}')
        lines.append("    },")
    assert (total_lists, total_codes) == (267, 364), (total_lists, total_codes)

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
    if args.output:
        pathlib.Path(args.output).write_text(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
