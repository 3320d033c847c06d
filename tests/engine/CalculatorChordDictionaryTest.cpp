#include "RecordingListener.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsChordDictionary.h"
#include "engine/clsCalculator.h"
#include "theory/Notes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore {
namespace {

using testing::RecordingListener;
using Events = std::vector<std::string>;

std::vector<std::string> Voicings(int family, int key, int type) {
    return VariationList::Voicings(clsChordDictionary().ChordCode(static_cast<std::uint8_t>(family),
                                                                  static_cast<std::uint8_t>(key),
                                                                  static_cast<std::uint8_t>(type)))
        .Codes();
}

// A m7 as a chord book draws it: the three open shapes x02010, x02013 and x05550, and the two
// root 6 barre shapes at the fifth fret, 575555 and 575585.
const std::vector<std::string> kAm7Open = {"0,6,0,0,2,2,0,0,1,1,0,0", "0,6,0,0,2,2,0,0,1,1,3,3",
                                           "0,6,0,0,5,1,5,2,5,3,0,0"};
const std::vector<std::string> kAm7Root6 = {"5,1,7,3,5,7,5,7,5,7,5,1;5,6,1",
                                            "5,1,7,3,5,7,5,7,8,4,5,1;5,6,1"};

// The chord side as the window drives it, answered by the program's own chord dictionary.
TEST(CalculatorWithChordDictionary, TypicalChordModeSequence) {
    clsCalculator calculator;
    RecordingListener listener;
    calculator.SetListener(&listener);
    listener.onEvent = [&](const std::string& event) {
        if (event.rfind("OnMode", 0) == 0) {
            calculator.SetType(0);
        }
    };
    calculator.SetMode(kChordMode);
    listener.onEvent = nullptr;
    listener.Take();

    calculator.SetKey("A");
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A ||Select an extension...)"}));

    calculator.SetExtension(10);
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A m7|1-b3-5-b7|A-C-E-G)", "OnVariation(3,1)",
                                       "OnChord(" + kAm7Open[0] + ")"}));

    calculator.SetVariation(2);
    EXPECT_EQ(listener.Take(), (Events{"OnChord(" + kAm7Open[1] + ")"}));

    // The root 6 bar chord: no new display, and a new family opens on its first voicing.
    calculator.SetType(2);
    EXPECT_EQ(listener.Take(), (Events{"OnVariation(2,1)", "OnChord(" + kAm7Root6[0] + ")"}));
}

// Every chord type in every key that has open voicings shows its first one, and one without
// reports that nothing is available, in the open position family's words.
TEST(CalculatorWithChordDictionary, EveryTypeInEveryKeyShowsItsFirstVoicingOrNotAvailable) {
    clsCalculator calculator;
    RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kChordMode);
    for (int family = 0; family < kPositionFamilyCount; ++family) {
        calculator.SetType(family);
        for (int key = 0; key < 12; ++key) {
            calculator.SetKey(NoteName(key, true));
            for (int type = 0; type < 35; ++type) {
                listener.Take();
                calculator.SetExtension(type);
                const std::vector<std::string> voicings = Voicings(family, key, type);
                const Events events = listener.Take();
                ASSERT_EQ(events.size(), 3u);
                EXPECT_EQ(events[2], voicings.empty() ? "NoChord(In Open Chords)"
                                                      : "OnChord(" + voicings[0] + ")");
            }
        }
    }
}

} // namespace
} // namespace fretlore
