/*
 * Runs the play and devices commands of the command line in-process through RunCli and checks what
 * they produce. MIDI files are read back as timed events and WAV files as 16-bit samples, each
 * written into a fresh TempFolder. A good run exits 0 with nothing on stdout. A bad request exits
 * 2 with a single line on stderr and writes no file.
 */
#include "cli/Commands.h"
#include "common/Text.h"
#include "dictionary/PatternCode.h"
#include "dictionary/VariationList.h"
#include "midi/StandardMidiFile.h"
#include "midi/backends/WaveRender.h"
#include "support/CliRun.h"
#include "support/StandardMidiFileReader.h"
#include "support/TempFolder.h"
#include "support/WaveFileReader.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::test {
namespace {

using cli::CliRun;
using cli::RunCli;

// Note-ons of a written file as "tick:note".
std::vector<std::pair<long, int>> NoteOnsOf(const std::string& bytes) {
    std::vector<std::pair<long, int>> notes;
    for (const MidiFileEvent& event : ReadStandardMidiFileEvents(bytes)) {
        // A note-on is status 0x9n with a nonzero velocity in bits 16 and up. A velocity of zero
        // ends a note, so it is skipped. The note number is bits 8 to 14.
        if ((event.message & 0xF0u) == 0x90u && (event.message >> 16) != 0) {
            notes.emplace_back(event.ticks, static_cast<int>((event.message >> 8) & 0x7Fu));
        }
    }
    return notes;
}

TEST(PlayCommand, NotesToAMidiFileOneStepApart) {
    TempFolder folder;
    const std::string path = folder.Str() + "c.mid";
    // Strum 0 strikes from low to high, each note one step of 240 ticks after the one before.
    const CliRun run = RunCli({"play", "notes", "48~52~55~60~64", "--strum", "0", "--midi", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        NoteOnsOf(ReadWholeFile(path)),
        (std::vector<std::pair<long, int>>{{0, 48}, {240, 52}, {480, 55}, {720, 60}, {960, 64}}));
    const std::vector<MidiFileEvent> events = ReadStandardMidiFileEvents(ReadWholeFile(path));
    ASSERT_GE(events.size(), 2u);
    // Event 0 is the bank select and event 1 is program change 0x19, which is 25.
    EXPECT_EQ(events[1].message, 0x19C0u); // the steel-string guitar unless told otherwise

    // Strum 1 strikes from high to low and tempo 9 makes a step 12 ticks. In this run tune 5
    // raises 52 to 54 and 48 to 50.
    const CliRun fast = RunCli({"play", "notes", "48~52", "--strum", "1", "--tempo", "9", "--tune",
                                "5", "--instrument", "0", "--midi", path});
    ASSERT_EQ(fast.status, 0) << fast.err;
    EXPECT_EQ(NoteOnsOf(ReadWholeFile(path)),
              (std::vector<std::pair<long, int>>{{0, 54}, {12, 50}}));
}

TEST(PlayCommand, ChordAndScaleFromTheDictionaries) {
    TempFolder folder;
    const std::string path = folder.Str() + "c.mid";
    const CliRun chord = RunCli({"play", "chord", "C", "Major", "--strum", "0", "--midi", path});
    ASSERT_EQ(chord.status, 0) << chord.err;
    EXPECT_EQ(
        NoteOnsOf(ReadWholeFile(path)),
        (std::vector<std::pair<long, int>>{{0, 48}, {240, 52}, {480, 55}, {720, 60}, {960, 64}}));

    // A scale runs through its pattern in order and back down, one step apart at tempo 9.
    const CliRun scale = RunCli({"play", "scale", "C", "Major", "--tempo", "9", "--midi", path});
    ASSERT_EQ(scale.status, 0) << scale.err;
    const CliRun list = RunCli({"scale", "C", "Major", "--list"});
    const std::vector<std::string> positions = VariationList::Patterns(Trimmed(list.out)).Codes();
    ASSERT_FALSE(positions.empty());
    std::vector<int> expected = SoundingNotes(ReadPatternCode(positions[0]));
    // i starts at size - 1, and the test in the condition lowers it before the body runs, so the
    // first note copied is the one below the top.
    for (std::size_t i = expected.size() - 1; i-- > 0;) {
        expected.push_back(expected[i]);
    }
    const auto notes = NoteOnsOf(ReadWholeFile(path));
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].second, expected[i]) << i;
        EXPECT_EQ(notes[i].first, static_cast<long>(12 * i)) << i;
    }

    // An unknown chord type is a bad request and exits with status 2.
    const CliRun unknown = RunCli({"play", "chord", "C", "Majestic", "--midi", path});
    EXPECT_EQ(unknown.status, 2);
}

TEST(PlayCommand, NotesToAWavFileMakeSound) {
    TempFolder folder;
    const std::string path = folder.Str() + "c.wav";
    const CliRun run = RunCli({"play", "notes", "48~52~55~60~64", "--strum", "5", "--wav", path});
    ASSERT_EQ(run.status, 0) << run.err;
    int rate = 0;
    const std::vector<std::int16_t> samples = ReadWaveSamples(ReadWholeFile(path), rate);
    ASSERT_FALSE(samples.empty());
    int loudest = 0;
    for (const std::int16_t sample : samples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    // A peak above 3000 out of 32767 shows that the rendered chord is not silence.
    EXPECT_GT(loudest, 3000);
}

TEST(PlayCommand, BadRequestsAreOneLineErrorsAndWriteNothing) {
    TempFolder folder;
    const std::string path = folder.Str() + "x.mid";
    const std::vector<std::vector<std::string>> requests = {
        {"play", "notes", "48~52"},                                // no output
        {"play", "notes", "48~52", "--midi", path, "--wav", path}, // two outputs
        {"play", "notes", "48~x", "--midi", path},                 // not a note
        {"play", "notes", "48~128", "--midi", path},               // beyond MIDI
        {"play", "notes", "", "--midi", path},                     // no notes
        {"play", "notes", "48", "--strum", "7", "--midi", path},   // no such strum
        {"play", "notes", "48", "--tempo", "0", "--midi", path},   // no such tempo
        {"play", "notes", "48", "--device", "99"},                 // no such device
        {"play", "tune", "48", "--midi", path},                    // no such thing
    };
    // Every request must fail with status 2 and one error line. Afterwards the file must not
    // exist, even for requests that name it as an output.
    for (const auto& request : requests) {
        const CliRun run = RunCli(request);
        EXPECT_EQ(run.status, 2) << request[2];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DevicesCommand, ListsTheSynthesizerFirst) {
    const CliRun run = RunCli({"devices"});
    EXPECT_EQ(run.status, 0);
    // The output starts with the synthesizer's line, its id -1, a tab and its name.
    EXPECT_EQ(run.out.rfind("-1\tBuilt-in Synthesizer\n", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace fretlore::test
