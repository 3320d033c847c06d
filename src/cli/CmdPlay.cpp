#include "cli/ChordSelection.h"
#include "cli/DrawAndPlay.h"
#include "cli/ScaleSelection.h"
#include "common/SettingsRegistry.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/PatternCode.h"
#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"
#include "midi/MidiPlayer.h"
#include "midi/PlayRecording.h"
#include "midi/StandardMidiFile.h"
#include "midi/SynthOptions.h"
#include "midi/backends/SystemMidiBackends.h"
#include "midi/backends/WaveRender.h"

#include <optional>

namespace fretlore::cli {

namespace {

// What one play sounds like: the remembered choices, each replaced by its option on the
// command line. The options are used for this play only and never remembered.
bool ReadPlayOptions(const CommandLine& line, const Streams& io, PlaySettings& options) {
    options.strum = settings::Int(settings::kStrum);
    options.tempo = settings::Int(settings::kTempo);
    options.tune = settings::Int(settings::kTune);
    options.instrument = settings::Int(settings::kLastSound);
    // An option takes the numbers its setting may hold.
    const auto read = [&](const char* name, const settings::Key& key, int& value) {
        return ReadNumberOption(line, io, name, key.low, key.high, value);
    };
    return read("strum", settings::kStrum, options.strum) &&
           read("tempo", settings::kTempo, options.tempo) &&
           read("tune", settings::kTune, options.tune) &&
           read("instrument", settings::kLastSound, options.instrument);
}

// Notes as the fretboard gives them: MIDI numbers joined by "~".
bool CheckMidiCode(const std::string& code, const Streams& io) {
    const std::vector<std::string> fields = SplitText(code, "~");
    for (const std::string& field : fields) {
        int note = 0;
        if (!ParseInt(field, note) || note < 0 || note > 127) {
            UsageError(io, "MIDICODE is MIDI notes from 0 to 127 joined by \"~\" (48~52~55), not "
                           "\"" +
                               code + "\"");
            return false;
        }
    }
    return true;
}

int PlayToFile(const CommandLine& line, const Streams& io, const PlaySettings& options,
               const PlayPassage& what) {
    const std::vector<TimedMessage> messages = RecordPlaying({what}, options);

    // What went to the standard output before the song must be out before it.
    io.out.flush();
    if (const auto midi = line.Value("midi")) {
        if (const std::error_code error = SaveStandardMidiFile(*midi, messages)) {
            io.err << "fretlore-cli: cannot write '" << *midi << "': " << error.message() << '\n';
            return kExitFailure;
        }
        return kExitOk;
    }
    const std::string wav = *line.Value("wav");
    const WaveRenderResult result =
        RenderWave(messages, wav, DefaultSoundFontPath(settings::Text(settings::kSoundFont)));
    if (!result.ok) {
        io.err << "fretlore-cli: " << result.error << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int PlayOnDevice(const Streams& io, const std::string& deviceText, const PlaySettings& options,
                 const PlayPassage& what) {
    SystemMidiBackends backends(SynthOptionsFromSettings());
    MidiOutput& output = backends.Output();
    const std::vector<MidiDeviceEntry> devices = output.DeviceList();
    std::vector<std::string> ids;
    const MidiDeviceEntry* chosen = nullptr;
    int id = 0;
    const bool isNumber = ParseInt(deviceText, id);
    for (const MidiDeviceEntry& device : devices) {
        ids.push_back(std::to_string(device.id));
        if (isNumber && device.id == id) {
            chosen = &device;
        }
    }
    if (chosen == nullptr) {
        return UsageError(io, "unknown device '" + deviceText + "'; choose one of: " +
                                  ListChoices(ids) + " (see fretlore-cli devices)");
    }
    const MidiDeviceResult opened = output.OpenDevice(chosen->id);
    if (!opened.Ok()) {
        io.err << "fretlore-cli: " << opened.cause << '\n';
        return kExitFailure;
    }
    SleepingClock clock;
    MidiPlayer player(clock);
    PlayPassages(output, player, {what}, options);
    // The last note was handed over ahead of its time; closing now would take it back unheard.
    const bool noStop = false;
    clock.WaitUntil(player.ScheduleEnd(), noStop);
    // The notes have been heard; a device that fails to close has nothing more to spoil.
    static_cast<void>(output.CloseDevice());
    return kExitOk;
}

std::string JoinNotes(const std::vector<int>& notes) {
    std::vector<std::string> fields;
    for (const int note : notes) {
        fields.push_back(std::to_string(note));
    }
    return JoinText(fields, "~");
}

// Reads what the line names, as the fretboard would hand it to the player: a chord's sounding
// strings from string 6 to string 1, a scale's notes in the order of its pattern. Writes the
// error and returns nothing when it names nothing playable; `status` is the exit status then.
std::optional<PlayPassage> ReadWhatToPlay(const CommandLine& line, const Streams& io, int& status) {
    status = kExitUsage;
    const std::string what = line.words.empty() ? std::string() : line.words[0];
    if (what == "chord") {
        const std::optional<ChordSelection> chord = ResolveChordSelection(line, io, 1);
        if (!chord) {
            return std::nullopt;
        }
        if (!chord->Available()) {
            io.err << "fretlore-cli: there is no such voicing to play (Not Available)\n";
            status = kExitFailure;
            return std::nullopt;
        }
        return PlayPassage{false, MidiCodeOf(ReadFingeringCode(chord->code))};
    }
    if (what == "scale") {
        const std::optional<ScaleSelection> scale = ResolveScaleSelection(line, io, 1);
        if (!scale) {
            return std::nullopt;
        }
        return PlayPassage{true, JoinNotes(SoundingNotes(ReadPatternCode(scale->code)))};
    }
    if (what == "notes") {
        if (line.words.size() != 2) {
            UsageError(io, "'play notes' takes one MIDI code, for example: 48~52~55~60~64");
            return std::nullopt;
        }
        if (!CheckMidiCode(line.words[1], io)) {
            return std::nullopt;
        }
        return PlayPassage{false, line.words[1]};
    }
    UsageError(io, "'play' plays one of: chord, scale, notes");
    return std::nullopt;
}

} // namespace

int RunPlay(const CommandLine& line, const Streams& io) {
    int status = kExitUsage;
    const std::optional<PlayPassage> what = ReadWhatToPlay(line, io, status);
    if (!what) {
        return status;
    }
    const int outputs = static_cast<int>(line.Has("midi")) + static_cast<int>(line.Has("wav")) +
                        static_cast<int>(line.Has("device"));
    if (outputs != 1) {
        return UsageError(io, "'play' needs exactly one of: --midi FILE, --wav FILE, --device ID");
    }
    PlaySettings options;
    if (!ReadPlayOptions(line, io, options)) {
        return kExitUsage;
    }
    if (what->notes.empty()) {
        io.err << "fretlore-cli: nothing to play\n";
        return kExitFailure;
    }
    if (const auto device = line.Value("device")) {
        return PlayOnDevice(io, *device, options, *what);
    }
    return PlayToFile(line, io, options, *what);
}

} // namespace fretlore::cli
