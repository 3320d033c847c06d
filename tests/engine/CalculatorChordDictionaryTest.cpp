#include "RecordingListener.h"
#include "dictionary/clsChordDictionary.h"
#include "dictionary/FingeringCode.h"
#include "theory/Notes.h"
#include "engine/clsCalculator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore {
namespace {

using testing::RecordingListener;
using Events = std::vector<std::string>;

std::vector<std::string> Voicings(int family, int key, int type) {
    return ReadVoicingList(clsChordDictionary().ChordCode(static_cast<std::uint8_t>(family),
                                                          static_cast<std::uint8_t>(key),
                                                          static_cast<std::uint8_t>(type)));
}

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

    const std::vector<std::string> open = Voicings(kOpenChords, 9, 10);
    ASSERT_GE(open.size(), 2u);
    calculator.SetExtension(10);
    EXPECT_EQ(listener.Take(), (Events{"OnDisplay(A m7|1-b3-5-b7|A-C-E-G)",
                                       "OnVariation(" + std::to_string(open.size()) + ",1)",
                                       "OnChord(" + open[0] + ")"}));

    calculator.SetVariation(2);
    EXPECT_EQ(listener.Take(), (Events{"OnChord(" + open[1] + ")"}));

    // The root 6 bar chord: no new display, the variation kept when that list has a second.
    const std::vector<std::string> root6 = Voicings(kRoot6BarChords, 9, 10);
    calculator.SetType(2);
    if (root6.empty()) {
        EXPECT_EQ(listener.Take(), (Events{"OnVariation(0,0)", "NoChord(In Open Chords)"}));
    } else {
        const std::size_t shown = root6.size() >= 2 ? 2 : 1;
        EXPECT_EQ(listener.Take(), (Events{"OnVariation(" + std::to_string(root6.size()) + "," +
                                               std::to_string(shown) + ")",
                                           "OnChord(" + root6[shown - 1] + ")"}));
    }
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
