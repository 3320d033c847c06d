/*
 * Checks three helpers behind the audio page. The first reads ALSA's card list into names and
 * descriptions. The second decides whether a file can serve as a SoundFont, with a message naming
 * the file and the reason. The third turns the stored audio settings into synthesizer options,
 * using an in-memory settings store that it removes at the end.
 */
#include "common/SettingsRegistry.h"
#include "common/SettingsStore.h"
#include "midi/SoundCards.h"
#include "midi/SoundFontCheck.h"
#include "midi/SynthOptions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore::test {
namespace {

// ALSA's card list as a laptop with a USB headset plugged in shows it: each card's first line,
// then its long description.
TEST(SoundCards, CardsReadFromAlsasList) {
    // Only lines that start with the card number and its bracketed name count, and each card's
    // indented second line is skipped. The number may be one digit padded by a space, or two
    // digits as in "10".
    const std::string list = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                             "                      HDA Intel PCH at 0xf1130000 irq 143\n"
                             " 1 [Headset        ]: USB-Audio - Logitech USB Headset\n"
                             "                      Logitech USB Headset at usb-0000:00:14.0-1\n"
                             "10 [Loopback_1     ]: Loopback - Loopback\n";
    // The name is the bracket's content with its padding trimmed, and the description is the text
    // after " - " on the first line.
    const std::vector<SoundCard> expected = {
        {"PCH", "HDA Intel PCH"}, {"Headset", "Logitech USB Headset"}, {"Loopback_1", "Loopback"}};
    EXPECT_EQ(ParseSoundCards(list), expected);
    EXPECT_TRUE(ParseSoundCards("--- no soundcards ---\n").empty());
    EXPECT_TRUE(ParseSoundCards("").empty());

    TempFolder folder;
    WriteWholeFile(folder.Path() / "cards", list);
    EXPECT_EQ(ListSoundCards(folder.Str() + "cards"), expected);
    // A list file that cannot be read gives no cards rather than an error.
    EXPECT_TRUE(ListSoundCards(folder.Str() + "missing").empty()); // a computer without ALSA
}

TEST(SoundFontCheck, OnlyARiffSoundFontIsTaken) {
    TempFolder folder;
    // The four bytes are given with an explicit length, since the zeros would otherwise end the
    // string after one byte.
    const std::string riffSize = std::string("\x04\x00\x00\x00", 4);
    struct Row {
        const char* name;
        std::string bytes;
        const char* reason; // nullptr: the file can be used
    };
    const Row rows[] = {
        {"piano.sf2", "RIFF" + riffSize + "sfbk" + "LIST", nullptr},
        {"guitar.sf3", "RIFF" + riffSize + "sfbk", nullptr},
        {"strum.wav", "RIFF" + riffSize + "WAVEfmt ", "it is not a SoundFont"},
        {"chords.txt", "C G Am F\r\n", "it is not a SoundFont"},
        {"short.sf2", "RIFF", "it is not a SoundFont"},
        {"empty.sf2", "", "it is not a SoundFont"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.Str() + row.name;
        WriteWholeFile(path, row.bytes);
        const std::string problem = SoundFontProblem(path);
        if (row.reason == nullptr) {
            EXPECT_EQ(problem, "");
        } else {
            // rfind from position 0 can only match at the start, so this checks that the message
            // begins with the quoted path.
            EXPECT_EQ(problem.rfind("The SoundFont file \"" + path + "\" cannot be used: ", 0), 0u)
                << problem;
            EXPECT_NE(problem.find(row.reason), std::string::npos) << problem;
        }
    }
    EXPECT_EQ(SoundFontProblem(folder.Str() + "gone.sf2"),
              "The SoundFont file \"" + folder.Str() +
                  "gone.sf2\" cannot be used: there is no "
                  "such file.");
    // A folder given in place of a file is refused as well; only the common wording is checked.
    EXPECT_NE(SoundFontProblem(folder.Str()).find("cannot be used"), std::string::npos);
}

// What the settings file says becomes the synthesizer's options; a value the program does not
// offer (a file edited by hand) reads as Automatic and never reaches the sound library.
TEST(SynthOptionsFromSettings, StoredChoicesOrAutomatic) {
    MemorySettingsStore store;
    InstallSettings(&store);
    struct Row {
        const char* driver;
        const char* card;
        const char* buffer;
        std::vector<std::string> drivers;
        std::string device;
        int period;
    };
    // The accepted rows show jack, alsa and pipewire as drivers, a card name turned into
    // "sysdefault:CARD=" plus the name, and a bare number as the buffer size. In every other row
    // all three values read as Automatic, including "128 frames", which is the page's label form
    // and not a stored value.
    const Row rows[] = {
        {"Automatic", "Automatic", "Automatic", {}, "", 0},
        {"jack", "PCH", "256", {"jack"}, "sysdefault:CARD=PCH", 256},
        {"alsa", "Loopback_1", "2048", {"alsa"}, "sysdefault:CARD=Loopback_1", 2048},
        {"pipewire", "Automatic", "64", {"pipewire"}, "", 64},
        {"oss", "hw:0,0", "32", {}, "", 0},
        {"PulseAudio", "file:/tmp/x", "4096", {}, "", 0},
        {"", "", "128 frames", {}, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.driver) + " " + row.card + " " + row.buffer);
        settings::WriteText(settings::kAudioDriver, row.driver);
        settings::WriteText(settings::kAudioDevice, row.card);
        settings::WriteText(settings::kAudioBufferSize, row.buffer);
        settings::WriteText(settings::kSoundFont, "/home/me/Nylon.sf2");
        const SynthOptions options = SynthOptionsFromSettings();
        EXPECT_EQ(options.audioDrivers, row.drivers);
        EXPECT_EQ(options.audioDevice, row.device);
        EXPECT_EQ(options.periodSize, row.period);
        // The stored path goes to chosenSoundFont while soundFont stays empty.
        EXPECT_EQ(options.chosenSoundFont, "/home/me/Nylon.sf2");
        EXPECT_EQ(options.soundFont, "");
    }
    InstallSettings(nullptr);
}

} // namespace
} // namespace fretlore::test
