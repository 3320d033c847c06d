#include "MidiTestSupport.h"
#include "midi/MidiPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

class PlayerTest : public RecordingDeviceTest {
protected:
    PlayerTest() : player(clock) {
        player.onFocusButtons = [this] { ++focusCalls; };
    }

    // Note-ons as "step:note" in the order sent, the step counted in lengths of the tempo.
    std::string StrikesBySteps() const {
        std::ostringstream text;
        for (const TimedMessage& message : Sent()) {
            if (message.IsNoteOn()) {
                text << (text.tellp() > 0 ? " " : "") << StepOf(message.time) << ':'
                     << message.Data1();
            }
        }
        return text.str();
    }

    long StepOf(PlayerTime time) const {
        const double steps = std::chrono::duration<double>(time).count() / player.NoteDelay();
        return std::lround(steps);
    }

    long EndStep() const { return Sent().empty() ? -1 : StepOf(Sent().back().time); }

    bool StartsAndEndsSilent() const {
        const std::vector<std::uint32_t> off = AllNotesOffMessages();
        if (Sent().size() < 2 * off.size()) {
            return false;
        }
        for (std::size_t i = 0; i < off.size(); ++i) {
            if (Sent()[i].message != off[i] ||
                Sent()[Sent().size() - off.size() + i].message != off[i]) {
                return false;
            }
        }
        return true;
    }

    MidiPlayer player;
    int focusCalls = 0;
};

struct StrumCase {
    const char* name;
    const char* strum; // as remembered
    const char* code;
    const char* strikes; // "step:note", in sending order
    long endStep;        // when the closing silence is sent
};

const StrumCase kStrumCases[] = {
    {"LowToHighSix", "0", "40~45~50~55~59~64", "0:40 1:45 2:50 3:55 4:59 5:64", 8},
    {"LowToHighFive", "0", "48~52~55~60~64", "0:48 1:52 2:55 3:60 4:64", 7},
    {"LowToHighOne", "0", "57", "0:57", 3},
    {"HighToLowSixStrikesTheTopString", "1", "40~45~50~55~59~64", "0:64 1:59 2:55 3:50 4:45 5:40",
     8},
    {"HighToLowFive", "1", "48~52~55~60~64", "0:64 1:60 2:55 3:52 4:48", 7},
    {"HighToLowOneNoteSounds", "1", "57", "0:57", 3},
    {"UpAndDownSixTopOnce", "2", "40~45~50~55~59~64",
     "0:40 1:45 2:50 3:55 4:59 5:64 6:59 7:55 8:50 9:45 10:40", 13},
    {"UpAndDownFive", "2", "48~52~55~60~64", "0:48 1:52 2:55 3:60 4:64 5:60 6:55 7:52 8:48", 11},
    {"UpAndDownOne", "2", "57", "0:57", 3},
    {"UpWithEndStrumSix", "3", "40~45~50~55~59~64",
     "0:40 1:45 2:50 3:55 4:59 5:64 7:40 7:45 7:50 7:55 7:59 7:64", 9},
    {"UpWithEndStrumOne", "3", "57", "0:57 2:57", 4},
    {"DownWithEndStrumSix", "4", "40~45~50~55~59~64",
     "0:64 1:59 2:55 3:50 4:45 5:40 7:40 7:45 7:50 7:55 7:59 7:64", 9},
    {"DownWithEndStrumFive", "4", "48~52~55~60~64",
     "0:64 1:60 2:55 3:52 4:48 6:48 6:52 6:55 6:60 6:64", 8},
    {"DownWithEndStrumOne", "4", "57", "0:57 2:57", 4},
    {"SingleStrumSix", "5", "40~45~50~55~59~64", "0:40 0:45 0:50 0:55 0:59 0:64", 2},
    {"SingleStrumOne", "5", "57", "0:57", 2},
    {"FingerpickFive", "6", "45~52~57~61~64", "0:45 0:64 1:52 2:61 3:45 4:64", 6},
    {"FingerpickSix", "6", "40~45~50~55~59~64", "0:40 0:64 1:45 2:59 3:40 4:64", 6},
    {"FingerpickOneSkipsMissingStrings", "6", "57", "0:57 0:57 3:57 4:57", 6},
    {"UnknownPatternOnlyRings", "7", "40~45~50", "", 2},
    {"PatternIsComparedAsText", " 1", "40~45~50", "", 2},
};

class StrumPatternTest : public PlayerTest, public ::testing::WithParamInterface<StrumCase> {};

TEST_P(StrumPatternTest, StrikesInOrderOneStepApart) {
    const StrumCase& row = GetParam();
    player.SetStrum(StrumPatternOfText(row.strum));
    player.PlayChord(row.code);
    EXPECT_EQ(StrikesBySteps(), row.strikes);
    EXPECT_EQ(EndStep(), row.endStep);
    EXPECT_TRUE(StartsAndEndsSilent());
    EXPECT_EQ(focusCalls, 1);
    EXPECT_FALSE(player.StopRequested());
}

INSTANTIATE_TEST_SUITE_P(Chords, StrumPatternTest, ::testing::ValuesIn(kStrumCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ChordsDefaultToEndStrumAtTempoFive) {
    player.PlayChord("48~52~55");
    EXPECT_EQ(StrikesBySteps(), "0:48 1:52 2:55 4:48 4:52 4:55");
    EXPECT_EQ(player.NoteDelay(), 0.24); // the first start's tempo 5
}

// The player sounds the strum, tempo and instrument it is handed, whatever the settings say,
// and leaves the settings as they were: remembering the choices is its owner's work.
TEST_F(PlayerTest, PlaysTheValuesHandedInAndLeavesTheSettingsAlone) {
    settings.SetText("Strum", "0");
    settings.SetText("Tempo", "1");
    settings.SetText("LastSound", "40");
    const std::map<std::string, std::string> before = settings.Values();
    player.SetStrum(5);
    player.SetTempo(9);
    player.SetSound(30);
    player.TakeSound(31);
    player.SetTune(4);
    recorder.ClearMessages();
    player.PlayChord("48~52~55");
    EXPECT_EQ(NoteOns(), (std::vector<int>{49, 53, 56})); // all at once, a semitone up
    EXPECT_EQ(player.NoteDelay(), 0.012);
    EXPECT_EQ(player.Sound(), 31);
    EXPECT_EQ(player.Strum(), 5);
    EXPECT_EQ(settings.Values(), before);
}

TEST_F(PlayerTest, TuneMovesEveryNoteAndAnnouncesItsCaption) {
    std::vector<std::pair<std::string, int>> announced;
    player.onTune = [&](const std::string& caption, int tune) {
        announced.emplace_back(caption, tune);
    };
    player.SetStrum(5);
    player.SetTune(1);
    player.PlayChord("48~60");
    player.SetTune(5);
    player.PlayChord("48~60");
    player.PlayTestChord();
    EXPECT_EQ(NoteOns(), (std::vector<int>{46, 58, 50, 62, 47, 54, 59, 63, 66}));
    player.SetTune(9); // kept, but there is no caption for it
    EXPECT_EQ(player.Tune(), 9);
    EXPECT_EQ(announced,
              (std::vector<std::pair<std::string, int>>{{"Tune: -1", 1}, {"Tune: +1", 5}}));
}

TEST_F(PlayerTest, ScaleRunsUpAndBackDownSilencingAfterEveryStep) {
    player.PlayScale("60~62~64");
    EXPECT_EQ(StrikesBySteps(), "0:60 1:62 2:64 3:62 4:60");
    const std::vector<std::uint32_t> off = AllNotesOffMessages();
    // note-on, then a full silence one step later, five times; then the closing silence.
    ASSERT_EQ(Sent().size(), 5 * (1 + off.size()) + off.size());
    for (std::size_t note = 0; note < 5; ++note) {
        const TimedMessage& silence = Sent()[note * (1 + off.size()) + 1];
        EXPECT_EQ(silence.message, off[0]);
        EXPECT_EQ(StepOf(silence.time), static_cast<long>(note + 1));
    }
    EXPECT_EQ(focusCalls, 1);

    recorder.ClearMessages();
    player.PlayScale("57");
    EXPECT_EQ(NoteOns(), std::vector<int>{57});
}

TEST_F(PlayerTest, StopDuringAStrumSilencesAndSkipsTheClosingSteps) {
    player.SetStrum(0);
    int waits = 0;
    clock.onWait = [&] {
        if (++waits == 2) {
            player.RequestStop(); // pressed while the second string rings
        }
    };
    player.PlayChord("40~45~50~55~59~64");
    EXPECT_EQ(StrikesBySteps(), "0:40 1:45");
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(EndStep(), 1);
    const std::size_t off = AllNotesOffMessages().size();
    EXPECT_EQ(Sent().size(), off + 2 + off + off); // opening, two strings, stop, closing
    EXPECT_FALSE(player.StopRequested());

    // The next chord plays in full.
    clock.onWait = nullptr;
    recorder.ClearMessages();
    player.PlayChord("40~45");
    EXPECT_EQ(NoteOns(), (std::vector<int>{40, 45}));
}

TEST_F(PlayerTest, StopSeenAtTheStopCheckAndDuringAScale) {
    player.SetStrum(1);
    clock.onProcessEvents = [&] {
        if (NoteOns().size() == 3) {
            player.RequestStop();
        }
    };
    player.PlayChord("40~45~50~55~59~64");
    EXPECT_EQ(NoteOns(), (std::vector<int>{64, 59, 55}));
    EXPECT_FALSE(player.StopRequested());

    clock.onProcessEvents = nullptr;
    recorder.ClearMessages();
    int waits = 0;
    clock.onWait = [&] {
        if (++waits == 2) {
            player.RequestStop();
        }
    };
    player.PlayScale("60~62~64~65");
    EXPECT_EQ(NoteOns(), (std::vector<int>{60, 62}));
    EXPECT_FALSE(player.StopRequested());
    EXPECT_EQ(focusCalls, 2);
}

TEST_F(PlayerTest, EmptyCodeSendsNothing) {
    player.PlayChord("");
    player.PlayScale("");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(focusCalls, 0);
}

// The notes of each step reach the device ahead of their time, stamped with it; a window that
// wakes late only follows along late.
TEST_F(PlayerTest, NotesAreHandedOverAheadAndSoundOnTimeHoweverLateTheWaitsWake) {
    player.SetStrum(2); // up and back down: eleven strikes, one step apart
    player.SetTempo(9);
    clock.lookAhead = 50ms;
    clock.wakeLateness = 7ms; // worse than a busy computer's worst
    player.PlayChord("40~45~50~55~59~64");
    std::vector<PlayerTime> strikes;
    for (const TimedMessage& message : Sent()) {
        if (message.IsNoteOn()) {
            strikes.push_back(message.time);
            EXPECT_LE(message.handed, message.time) << "handed over after its time";
        }
    }
    ASSERT_EQ(strikes.size(), 11u);
    for (std::size_t k = 0; k < strikes.size(); ++k) {
        EXPECT_EQ(strikes[k] - strikes[0], static_cast<long>(k) * 12ms) << k;
    }
    // The last string's own step, then two more to ring, then the closing silence.
    EXPECT_EQ(Sent().back().time - strikes.back(), 3 * 12ms);
}

// What is sounding after the messages up to `until`: a note-on starts a note, a note-off or an
// all-sound-off ends it. Messages are taken in the order of their times.
std::set<int> SoundingAt(std::vector<TimedMessage> messages, PlayerTime until) {
    std::stable_sort(messages.begin(), messages.end(),
                     [](const TimedMessage& a, const TimedMessage& b) { return a.time < b.time; });
    std::set<int> sounding;
    for (const TimedMessage& message : messages) {
        if (message.time > until) {
            break;
        }
        if (message.IsNoteOn()) {
            sounding.insert(message.Data1());
        } else if ((message.Status() & 0xF0) == 0x90 || (message.Status() & 0xF0) == 0x80) {
            sounding.erase(message.Data1());
        } else if ((message.Status() & 0xF0) == 0xB0 && message.Data1() == 120) {
            sounding.clear();
        }
    }
    return sounding;
}

// Stop in the middle of a strum whose later strings were handed over a whole step ahead: they
// are taken back, the strings already struck are silenced at once, and nothing sounds after.
TEST_F(PlayerTest, StopInTheMiddleTakesBackWhatHasNotSoundedAndLeavesNothingSounding) {
    player.SetStrum(0);
    player.SetTempo(5);
    clock.lookAhead = 240ms; // a whole step ahead
    int waits = 0;
    clock.onWait = [&] {
        if (++waits == 3) {
            player.RequestStop(); // pressed while the second string rings
        }
    };
    player.PlayChord("40~45~50~55~59~64");
    // Strings 1 and 2 sounded; string 3 had been handed over for 0.48 s and was taken back.
    EXPECT_EQ(StrikesBySteps(), "0:40 1:45");
    const PlayerTime stoppedAt = clock.Now();
    EXPECT_EQ(stoppedAt, 240ms);
    for (const TimedMessage& message : Sent()) {
        EXPECT_LE(message.time, stoppedAt) << "something left to sound after Stop";
    }
    EXPECT_TRUE(SoundingAt(Sent(), stoppedAt).empty());
    EXPECT_TRUE(StartsAndEndsSilent());
    EXPECT_FALSE(player.StopRequested());

    // The next chord starts afresh, at once.
    clock.onWait = nullptr;
    recorder.ClearMessages();
    player.PlayChord("40~45");
    EXPECT_EQ(NoteOns(), (std::vector<int>{40, 45}));
    EXPECT_EQ(Sent().front().time, stoppedAt);
}

// The items of a chart follow each other without a gap or an overlap: each starts where the one
// before ends, however late the window got round to handing it over.
TEST_F(PlayerTest, AChordPlayedRightAfterAnotherStartsWhereItEnded) {
    player.SetStrum(5);
    player.SetTempo(9);
    clock.lookAhead = 50ms;
    player.PlayChord("40~45");
    const PlayerTime firstEnds = Sent().back().time;
    EXPECT_EQ(firstEnds, 2 * 12ms);
    EXPECT_LT(clock.Now(), firstEnds); // the window moved on before the chord had rung out
    player.PlayChord("50~55");
    std::vector<PlayerTime> strikes;
    for (const TimedMessage& message : Sent()) {
        if (message.IsNoteOn()) {
            strikes.push_back(message.time);
        }
    }
    EXPECT_EQ(strikes, (std::vector<PlayerTime>{0ms, 0ms, firstEnds, firstEnds}));
}

TEST_F(PlayerTest, TempoTable) {
    const double expected[] = {0.96, 0.72, 0.48, 0.36, 0.24, 0.12, 0.072, 0.048, 0.012};
    for (int tempo = 1; tempo <= 9; ++tempo) {
        player.SetTempo(tempo);
        EXPECT_DOUBLE_EQ(player.NoteDelay(), expected[tempo - 1]);
    }
}

TEST_F(PlayerTest, SoundSwitchesTheInstrument) {
    player.SetSound(30);
    std::vector<std::uint32_t> expected = AllNotesOffMessages();
    expected.push_back(0xB0);
    expected.push_back(Packed(0xC0, 30, 0));
    ASSERT_EQ(Sent().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Sent()[i].message, expected[i]);
    }
    EXPECT_EQ(player.Sound(), 30);

    recorder.ClearMessages();
    player.TakeSound(12); // already sent by the chooser
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(player.Sound(), 12);
}

} // namespace
} // namespace fretlore::test
