/*
 * Drives clsCalculator's chord and scale modes through a RecordingListener and checks each call's
 * events in the order they are raised. The fake dictionaries build their answers from the request
 * itself, so each expected OnChord or OnScale string shows exactly what was looked up. Each test
 * calls SetMode, SetKey, SetExtension, SetType and SetVariation, then uses Take to collect and
 * clear the recorded events. Some tests set listener.onEvent so that a handler calls back into the
 * calculator while an event is being raised. The last two tests use FreshScaleDictionaries and
 * check real Eb harmonic minor positions against pitch classes worked out from standard tuning.
 */
#include "RecordingListener.h"
#include "dictionary/ScaleCatalogue.h"
#include "engine/clsCalculator.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fretlore {
namespace {

using testing::RecordingListener;
using Events = std::vector<std::string>;

// A small stand-in for the dictionaries whose answers say what was asked: open chords have
// three voicings, moveable ones two, root 6 bar chords one and root 5 bar chords none. A
// voicing reads "f<family>k<key>t<type>v<variation>".
std::string FakeChordCode(std::uint8_t family, std::uint8_t key, std::uint8_t type) {
    // Counts are indexed by family: family 1 with key 9 and type 10 answers
    // "2|f1k9t10v1|f1k9t10v2".
    const int counts[] = {3, 2, 1, 0};
    // Families past 3 and types past 34 answer an empty list, the same as a family with no
    // voicings. The family bound also keeps counts[family] inside the array.
    if (family > 3 || type > 34) {
        return {};
    }
    const int count = counts[family];
    // A zero count leaves no leading number, so family 3 always answers "".
    std::string list = count ? std::to_string(count) : "";
    for (int v = 1; v <= count; ++v) {
        list += "|f" + std::to_string(family) + "k" + std::to_string(key) + "t" +
                std::to_string(type) + "v" + std::to_string(v);
    }
    return list;
}

const ScaleRow kFakeScales[] = {
    {0, 0, "Major", "1-3-5-6-8-10-12", "1, 1, 1/2, 1, 1, 1, 1/2", "The happy one"},
    {2, 0, "Minor Pentatonic", "1-4-6-8-11", "1 1/2, 1, 1, 1 1/2, 1", "Blues and rock"},
};

CalculatorDictionaries FakeDictionaries() {
    CalculatorDictionaries fake;
    fake.chordCode = FakeChordCode;
    // A table name sets count to its positions minus one and appends one "||notes@p" entry per
    // position: "Major" gives seven entries, any other table row gives five. A name missing from
    // the table leaves count untouched and returns "".
    fake.scaleCode = [](std::string_view scale, std::string_view notes, int& count) {
        std::string list;
        for (const ScaleRow& row : kFakeScales) {
            if (row.name == scale) {
                const int positions = scale == "Major" ? 7 : 5;
                count = positions - 1;
                for (int p = 1; p <= positions; ++p) {
                    list += "||" + std::string(notes) + "@" + std::to_string(p);
                }
            }
        }
        return list;
    };
    // Returns a pointer into the static table, so it stays valid after the call; names not in the
    // table give nullptr.
    fake.scaleRow = [](std::string_view name) -> const ScaleRow* {
        for (const ScaleRow& row : kFakeScales) {
            if (row.name == name) {
                return &row;
            }
        }
        return nullptr;
    };
    return fake;
}

class CalculatorTest : public ::testing::Test {
protected:
    // The listener is attached before any mode is set, so the events of the first SetMode are
    // recorded.
    CalculatorTest() : calculator(FakeDictionaries()) { calculator.SetListener(&listener); }

    // The chord mode as the window sets it up at load time.
    void StartIn(int mode) {
        calculator.SetMode(mode);
        // Clears the start-up events so the test's first Take sees only what it caused.
        listener.Take();
    }

    clsCalculator calculator;
    RecordingListener listener;
};

TEST_F(CalculatorTest, ChordModeTypicalSequence) {
    calculator.SetMode(kChordMode);
    EXPECT_EQ(listener.Take(), (Events{"OnVariation(0,0)", "OnMode(0|Select a key...)",
                                       "OnDisplay( ||Select a key...)"}));

    calculator.SetKey("A");
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A ||Select an extension...)"}));

    // Extension code 10 is m7, and key A is pitch class 9. Family 0 has three fake voicings, so
    // the calculator reports OnVariation(3,1) and asks for f0k9t10v1.
    calculator.SetExtension(10);
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A m7|1-b3-5-b7|A-C-E-G)", "OnVariation(3,1)",
                                       "OnChord(f0k9t10v1)"}));

    calculator.SetVariation(2);
    EXPECT_EQ(listener.Take(), (Events{"OnChord(f0k9t10v2)"}));

    // Root 6 bar chords have one voicing: the variation falls back to 1, no new display.
    calculator.SetType(2);
    // Key and extension are unchanged, so no OnDisplay is raised. Family 2 has a single voicing,
    // which forces variation 1.
    EXPECT_EQ(listener.Take(), (Events{"OnVariation(1,1)", "OnChord(f2k9t10v1)"}));
    EXPECT_EQ(calculator.TypeCode(), 2);
    EXPECT_EQ(calculator.GetMapNotes(), "A-C-E-G");
}

// A new key, chord type or family is a new chord: it opens on its first voicing whatever
// variation the chord before showed.
TEST_F(CalculatorTest, NewChordStartsAtTheFirstVariation) {
    StartIn(kChordMode);
    calculator.SetKey("A");
    calculator.SetExtension(10);
    calculator.SetVariation(3);
    listener.Take();

    // Eb is pitch class 3, which gives k3 in the chord code.
    calculator.SetKey("Eb");
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(Eb m7|1-b3-5-b7|Eb-Gb-Bb-Db)", "OnVariation(3,1)",
                                       "OnChord(f0k3t10v1)"}));
    calculator.SetVariation(2);
    // Setting the same extension again still counts as a new chord: the display is sent again and
    // the variation goes back to 1.
    calculator.SetExtension(10);
    EXPECT_EQ(listener.Take(),
              (Events{"OnChord(f0k3t10v2)", "OnDisplay(Eb m7|1-b3-5-b7|Eb-Gb-Bb-Db)",
                      "OnVariation(3,1)", "OnChord(f0k3t10v1)"}));
    calculator.SetVariation(2);
    calculator.SetType(1); // moveable: two voicings
    EXPECT_EQ(listener.Take(),
              (Events{"OnChord(f0k3t10v2)", "OnVariation(2,1)", "OnChord(f1k3t10v1)"}));
}

TEST_F(CalculatorTest, NoVoicingInTheFamilyReportsNothingAvailable) {
    StartIn(kChordMode);
    // With no key and no extension yet, a family change raises nothing.
    calculator.SetType(3);
    EXPECT_EQ(listener.Take(), Events{}); // no key and no type yet: no lookup
    calculator.SetKey("C");
    calculator.SetExtension(0);
    // The fake has no voicings for family 3, so OnVariation(0,0) and NoChord follow the display,
    // with no OnChord.
    EXPECT_EQ(listener.Take(),
              (Events{"OnDisplay(C ||Select an extension...)", "OnDisplay(C Major|1-3-5|C-E-G)",
                      "OnVariation(0,0)", "NoChord(In Open Chords)"}));
    EXPECT_EQ(calculator.Variation(), 0);
    // No list is current: choosing a variation shows nothing.
    calculator.SetVariation(1);
    EXPECT_EQ(listener.Take(), Events{});
}

TEST_F(CalculatorTest, FailingDictionaryCountsAsNoVoicing) {
    CalculatorDictionaries failing = FakeDictionaries();
    // A dictionary that throws must end the same way as an empty answer: OnVariation(0,0) and
    // NoChord.
    failing.chordCode = [](std::uint8_t, std::uint8_t, std::uint8_t) -> std::string {
        throw std::runtime_error("dictionary data missing");
    };
    clsCalculator broken(failing);
    broken.SetListener(&listener);
    broken.SetMode(kChordMode);
    broken.SetKey("G");
    listener.Take();
    broken.SetExtension(2);
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(G 7|1-3-5-b7|G-B-D-F)", "OnVariation(0,0)",
                                       "NoChord(In Open Chords)"}));
}

TEST_F(CalculatorTest, ModeWriteClearsTheSelectionEvenWhenTheModeIsCurrent) {
    StartIn(kChordMode);
    calculator.SetKey("A");
    calculator.SetExtension(10);
    calculator.SetType(1);
    listener.Take();

    // The window reloads its position control while OnMode runs, which answers SetType(0).
    listener.onEvent = [&](const std::string& event) {
        if (event.rfind("OnMode", 0) == 0) {
            calculator.SetType(0);
        }
    };
    calculator.SetMode(kChordMode);
    EXPECT_EQ(listener.Take(), (Events{"OnVariation(0,0)", "OnMode(0|Select a key...)",
                                       "OnDisplay( ||Select a key...)"}));
    EXPECT_EQ(calculator.TypeCode(), 0);
    EXPECT_EQ(calculator.Key(), "");
    EXPECT_EQ(calculator.Extension(), "");
    EXPECT_EQ(calculator.Formula(), "");
    // The extension text is cleared, but the numeric extension code keeps its last value.
    EXPECT_EQ(calculator.ExtensionCode(), 10);
    EXPECT_EQ(calculator.GetMapNotes(), "");
    // The old list is no longer shown, so no variation of it can be chosen.
    calculator.SetVariation(1);
    EXPECT_EQ(listener.Take(), Events{});
}

TEST_F(CalculatorTest, ScaleModeWithScaleFamilies) {
    // In scale mode the nested SetType(0) adds OnScaleType(0) and a second prompt display after
    // OnMode.
    listener.onEvent = [&](const std::string& event) {
        if (event.rfind("OnMode", 0) == 0) {
            calculator.SetType(0);
        }
    };
    calculator.SetMode(kScaleMode);
    EXPECT_EQ(listener.Take(), (Events{"OnVariation(0,0)", "OnMode(1|Select a key...)",
                                       "OnDisplay( ||Select a key...)", "OnScaleType(0)",
                                       "OnDisplay( ||Select a key...)"}));
    listener.onEvent = nullptr;

    calculator.SetKey("C");
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(C ||Select a scale type...)"}));
    calculator.SetExtension("Major");
    EXPECT_EQ(listener.Take(),
              (Events{"OnDisplay(C Major|1, 1, 1/2, 1, 1, 1, 1/2|C-D-E-F-G-A-B)",
                      "OnVariation(7,1)", "OnScale(C-D-E-F-G-A-B@1|The happy one)"}));
    EXPECT_EQ(calculator.GetMapNotes(), "C-D-E-F-G-A-B");
    // Position 6 lies inside Major's seven positions, so only the scale is sent again.
    calculator.SetVariation(6);
    EXPECT_EQ(listener.Take(), (Events{"OnScale(C-D-E-F-G-A-B@6|The happy one)"}));

    // A pentatonic has five positions: position 6 does not survive the change.
    calculator.SetExtension("Minor Pentatonic");
    EXPECT_EQ(listener.Take(),
              (Events{"OnDisplay(C Minor Pentatonic|1 1/2, 1, 1, 1 1/2, 1|C-Eb-F-G-Bb)",
                      "OnVariation(5,1)", "OnScale(C-Eb-F-G-Bb@1|Blues and rock)"}));

    // Switching the scale type drops the selected scale: the prompt returns, and the tip and map
    // notes become empty.
    calculator.SetType(2);
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(C ||Select a scale type...)", "OnScaleType(2)"}));
    EXPECT_EQ(calculator.ScaleTip(), "");
    EXPECT_EQ(calculator.GetMapNotes(), "");
}

TEST_F(CalculatorTest, UnknownTypeOrScaleKeepsThePreviousTexts) {
    StartIn(kChordMode);
    calculator.SetKey("A");
    calculator.SetExtension(10);
    listener.Take();
    // 35, -1 and 99 fall outside the fake's type range 0 to 34. The display is resent with the old
    // m7 texts, and ExtensionCode still stores the new code.
    for (const int code : {35, -1, 99}) {
        calculator.SetExtension(code);
        const Events events = listener.Take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "OnDisplay(A m7|1-b3-5-b7|A-C-E-G)") << code;
        EXPECT_EQ(calculator.ExtensionCode(), code);
        EXPECT_EQ(calculator.Formula(), "1-b3-5-b7");
    }

    StartIn(kScaleMode);
    calculator.SetKey("C");
    calculator.SetExtension("Major");
    listener.Take();
    // An unknown name gets no row and an empty list. It is shown with Major's texts, raises no
    // OnScale, and leaves no list to choose from.
    calculator.SetExtension("Lydian Dominant Bebop");
    EXPECT_EQ(listener.Take(),
              (Events{"OnDisplay(C Lydian Dominant Bebop|1, 1, 1/2, 1, 1, 1, 1/2|C-D-E-F-G-A-B)",
                      "OnVariation(0,0)"}));
    EXPECT_EQ(calculator.Formula(), "1-3-5-6-8-10-12");
    calculator.SetVariation(1);
    EXPECT_EQ(listener.Take(), Events{});
}

TEST_F(CalculatorTest, VariationOutsideTheListOrBeforeAnyListRaisesNothing) {
    StartIn(kChordMode);
    calculator.SetVariation(1);
    EXPECT_EQ(listener.Take(), Events{});
    EXPECT_EQ(calculator.Variation(), 0);

    calculator.SetKey("D");
    calculator.SetExtension(0);
    listener.Take();
    // 0 and -1 lie below the list, 4 lies past D's three open voicings, and 32767 is far outside
    // it. None of them raises an event or moves the variation off 1.
    for (const int variation : {0, -1, 4, 32767}) {
        calculator.SetVariation(variation);
        EXPECT_EQ(listener.Take(), Events{}) << variation;
    }
    EXPECT_EQ(calculator.Variation(), 1);
}

TEST_F(CalculatorTest, OtherModesOnlyStoreWhatTheyAreGiven) {
    // Chart play mode raises no events, but it still resolves code 1 to "Minor" and E minor's
    // notes.
    StartIn(kChartPlayMode);
    calculator.SetKey("E");
    calculator.SetExtension(1);
    calculator.SetType(2);
    EXPECT_EQ(listener.Take(), Events{});
    EXPECT_EQ(calculator.Extension(), "Minor");
    EXPECT_EQ(calculator.GetMapNotes(), "E-G-B");
}

TEST_F(CalculatorTest, HandlerChangingTheKeyMidLookupLeavesTheNewestChordShown) {
    StartIn(kChordMode);
    calculator.SetKey("A");
    listener.Take();
    bool once = true;
    // The flag stops the recursion, because the nested SetKey raises its own OnVariation.
    listener.onEvent = [&](const std::string& event) {
        if (once && event.rfind("OnVariation", 0) == 0) {
            once = false;
            calculator.SetKey("C");
        }
    };
    calculator.SetExtension(10);
    // The nested SetKey runs to its display and variation for C. The outer lookup then raises
    // nothing for A, so the only OnChord is C's (k0).
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A m7|1-b3-5-b7|A-C-E-G)", "OnVariation(3,1)",
                                       "OnDisplay(C m7|1-b3-5-b7|C-Eb-G-Bb)", "OnVariation(3,1)",
                                       "OnChord(f0k0t10v1)"}));
    EXPECT_EQ(calculator.Key(), "C");
}

TEST_F(CalculatorTest, HandlerChoosingAVariationIsWhatTheLookupShows) {
    StartIn(kChordMode);
    calculator.SetKey("A");
    listener.onEvent = [&](const std::string& event) {
        // The variation chosen inside the handler is the one the lookup then sends, so the last
        // event ends in v3.
        if (event == "OnVariation(3,1)") {
            calculator.SetVariation(3);
        }
    };
    listener.Take();
    calculator.SetExtension(0);
    const Events events = listener.Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "OnChord(f0k9t0v3)");
    EXPECT_EQ(calculator.Variation(), 3);
}

// Eb harmonic minor as a theory book spells it (with B for Cb, as the key's notes are named):
// the steps of its construction, its pitch classes, and the first and last of its seven
// positions as a guitarist fingers them.
constexpr const char* kEbHarmonicMinorDisplay =
    "OnDisplay(Eb Harmonic Minor|1, 1/2, 1, 1, 1/2, 1-1/2, 1/2|Eb-F-Gb-Ab-Bb-Cb-D)";
// With C as 0: Eb 3, F 5, Gb 6, Ab 8, Bb 10, Cb 11, D 2.
const std::set<int> kEbHarmonicMinorPitchClasses = {3, 5, 6, 8, 10, 11, 2};
// Each entry is "string,fret,n"; PitchClassesOf reads only the string and the fret.
constexpr const char* kEbHarmonicMinorPosition1 =
    "6,2,1|6,4,2|6,6,4|5,2,1|5,5,3|5,6,4|4,3,1|4,4,2|4,6,4|3,3,1|3,4,2|3,7,4|2,4,1|2,6,3|2,7,4|"
    "1,4,1|1,6,3|1,7,4";
constexpr const char* kEbHarmonicMinorPosition7 =
    "6,13,1|6,14,2|6,16,4|5,13,1|5,14,2|5,17,4|4,13,1|4,15,3|4,16,4|3,13,1|3,15,3|3,16,4|"
    "2,15,1|2,16,2|2,18,4|1,14,1|1,16,2|1,18,4";
constexpr const char* kHarmonicMinorTip =
    "The Harmonic Minor scale can be used with min, m7, m9, m+7 and other chords within a minor "
    "key.  Example: You can use an A Harmonic Minor scale over Am, Bm7b5, Dm, and E7.";

// The pitch classes a position sounds, string by string in standard tuning (E A D G B E).
std::set<int> PitchClassesOf(const std::string& position) {
    // Index 0 is unused so that a string number can index the array directly. The values are the
    // pitch classes of the open strings.
    const int openString[] = {0, 4, 11, 7, 2, 9, 4}; // string 1 (high E) to string 6 (low E)
    std::set<int> classes;
    std::istringstream entries(position);
    std::string entry;
    while (std::getline(entries, entry, '|')) {
        int string = 0;
        int fret = 0;
        char comma = 0;
        // The third field is never read. Example: "6,2,1" gives string 6 (4) plus 2 frets, which
        // is 6 (Gb).
        std::istringstream(entry) >> string >> comma >> fret;
        // Example: "1,18,4" gives (4 + 18) % 12 = 10 (Bb).
        classes.insert((openString[string] + fret) % 12);
    }
    return classes;
}

TEST(CalculatorWithScaleDictionary, PositionsOfTheTableSoundTheScale) {
    EXPECT_EQ(PitchClassesOf(kEbHarmonicMinorPosition1), kEbHarmonicMinorPitchClasses);
    EXPECT_EQ(PitchClassesOf(kEbHarmonicMinorPosition7), kEbHarmonicMinorPitchClasses);
}

// The scale side against the program's own scale dictionary and catalogue.
TEST(CalculatorWithScaleDictionary, LooksScalesUpByTheirNotesInTheKey) {
    // Uses the program's own scale data rather than the fakes above.
    CalculatorDictionaries scalesOnly = FreshScaleDictionaries();
    clsCalculator calculator(scalesOnly);
    RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kScaleMode);
    calculator.SetKey("Eb");
    listener.Take();

    calculator.SetExtension("Harmonic Minor");
    const std::string tip = kHarmonicMinorTip;
    EXPECT_EQ(listener.Take(),
              (Events{kEbHarmonicMinorDisplay, "OnVariation(7,1)",
                      "OnScale(" + std::string(kEbHarmonicMinorPosition1) + "|" + tip + ")"}));

    calculator.SetVariation(7);
    EXPECT_EQ(listener.Take(),
              (Events{"OnScale(" + std::string(kEbHarmonicMinorPosition7) + "|" + tip + ")"}));

    // Pentatonic scales have five positions: the seventh falls back to the first.
    calculator.SetExtension("Pentatonic Minor");
    const Events pentatonic = listener.Take();
    // Display, OnVariation and OnScale: the stored position 7 goes back to 1 because a pentatonic
    // has five positions.
    ASSERT_EQ(pentatonic.size(), 3u);
    EXPECT_EQ(pentatonic[1], "OnVariation(5,1)");

    // A name outside the catalogue keeps the previous texts and shows no position.
    calculator.SetExtension("Pentatonic Minr");
    const Events unknown = listener.Take();
    // Only the display and OnVariation(0,0) are raised; no OnScale follows an unknown name.
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[1], "OnVariation(0,0)");
}

} // namespace
} // namespace fretlore
