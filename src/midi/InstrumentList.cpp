/*
 * Keeps a fixed table of 128 General MIDI instrument names and moves it to and from a text file in
 * the program folder. WriteInstrumentList joins the table into one text, each name followed by CR
 * LF, and hands it to ReplaceFileAtomically. ReadInstrumentList reads a file, with its size
 * limited by kSmallListCap, and splits it back into lines, accepting LF or CR LF endings.
 */
#include "midi/InstrumentList.h"

#include "common/AppFolder.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"

#include <algorithm>

namespace fretlore {

// A function-local static, so the table is built once on the first call, and every later call
// returns the same array.
const std::array<std::string, 128>& InstrumentNames() {
    static const std::array<std::string, 128> kNames = {
        "piano 1",      "piano 2",      "piano 3",       "Honky-tonk",
        "E.piano 1",    "E.piano 2",    "Harpsichord",   "Clavinet",
        "Celesta",      "Glockenspiel", "Music Box",     "Vibraphone",
        "Marimba",      "Xylophone",    "Tubular Bell",  "Dulcimer",
        "Organ 1",      "Organ 2",      "Organ 3",       "Church org. 1",
        "Reed Organ",   "Accordion Fr", "Harmonica",     "Tango Accordion",
        "Nylon-str Gt", "Steel-str Gt", "Jazz Gt",       "Clean Gt",
        "Muted Gt",     "Overdrive Gt", "Distortion Gt", "Gt.Harmonics",
        "Acoustic Bs.", "Fingered Bs.", "Picked Bs.",    "Fretless Bs.",
        "Slap Bs. 1",   "Slap Bs. 2",   "Synth Bs. 1",   "Synth Bs. 2",
        "Violin",       "Viola",        "Cello",         "Contrabass",
        "Tremolo Str",  "Pizzicato",    "Harp",          "Timpani",
        "Strings",      "Slow Str.",    "Syn Str. 1",    "Syn Str. 2",
        "Choir Aahs",   "Voice Oohs",   "SynVox",        "Orchestra Hit",
        "Trumpet",      "Trombone",     "Tuba",          "Muted Tr.",
        "French Horn",  "Brass 1",      "Synth Br.1",    "Synth Br.2",
        "Soprano Sax",  "Alto Sax",     "Tenor Sax",     "Baritone Sax",
        "Oboe",         "English Horn", "Basson",        "Clarinet",
        "Piccolo",      "Flute",        "Recorder",      "Pan Flute",
        "Bottle Blow",  "Shakuhachi",   "Whistle",       "Ocarina",
        "Square Wave",  "Saw Wave",     "Syn.Calliope",  "Chiffer Lead",
        "Charang",      "Solo Vox",     "5th Saw Wave",  "Bass& Lead",
        "Fantasia",     "Warm Pad",     "PolySynth",     "Space Voice",
        "Bowed Glass",  "Metal Pad",    "Halo Pad",      "Sweep Pad",
        "Ice Rain",     "Sound Track",  "Crystal",       "Atmosphere",
        "Brightness",   "Goblin",       "Echo Drops",    "Star Theme",
        "Sitar",        "Banjo",        "Shamisen",      "Koto",
        "Kalimba",      "Bag Pipe",     "Fiddle",        "Shanai",
        "Tinkle Bell",  "Agogo",        "Steel Drums",   "Woodblock",
        "Taiko",        "Melo Tom 1",   "Synth Drum",    "Reverse Cym.",
        "Gt.FretNoise", "Breath Noise", "Seashore",      "Bird",
        "Telephone 1",  "Helicopter",   "Applause",      "Gun Shot",
    };
    return kNames;
}

std::string InstrumentListPath() {
    return AppFolder() + "genmidi.txt";
}

bool WriteInstrumentList(const std::string& path) {
    std::string text;
    for (const std::string& name : InstrumentNames()) {
        text += name;
        text += "\r\n";
    }
    // The result is true exactly when ReplaceFileAtomically returns false.
    return !ReplaceFileAtomically(path, text);
}

std::vector<std::string> ReadInstrumentList(const std::string& path) {
    std::vector<std::string> lines;
    std::string bytes;
    // A true result from ReadRegularFile counts as a failure and gives an empty list, the same as
    // an empty file does.
    if (ReadRegularFile(path, kSmallListCap, bytes)) {
        return lines;
    }
    // Splitting by hand keeps blank lines in the middle of the file: "a\n\nb" gives "a", "" and
    // "b".
    std::size_t start = 0;
    while (start < bytes.size()) {
        // find returns npos when there is no further LF, and min turns that into the end of the
        // text. This keeps the last unterminated line and stops end + 1 from wrapping around.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        // Only a CR directly before the LF is dropped, so "piano 1\r\n" gives "piano 1", while a
        // CR inside a line stays.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        // Stepping past the LF ends the loop after a final newline without adding an empty line:
        // "a\r\nb\r\n" (7 bytes) yields "a" and "b", and start reaches 7.
        start = end + 1;
    }
    return lines;
}

} // namespace fretlore
