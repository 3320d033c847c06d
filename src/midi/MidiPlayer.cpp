#include "midi/MidiPlayer.h"

#include "common/CoreMessages.h"
#include "common/Text.h"
#include "midi/MidiOut.h"

#include <algorithm>
#include <chrono>

namespace fretlore {

namespace {

constexpr int kChannel = 0;
constexpr int kVelocity = 127;
// A chord has at most six strings; the "at once" strikes look at these positions only.
constexpr std::size_t kStringsStruckAtOnce = 6;

// The strum patterns, numbered as StrumPatternNames() lists them.
enum StrumPattern : int {
    kLowToHigh = 0,
    kHighToLow = 1,
    kUpAndDown = 2,
    kUpWithEndStrum = 3,
    kDownWithEndStrum = 4,
    kSingleStrum = 5,
    kFingerpick = 6,
};

PlayerTime StepLength(double seconds) {
    return std::chrono::duration_cast<PlayerTime>(std::chrono::duration<double>(seconds));
}

} // namespace

double NoteDelayOfTempo(int tempo) {
    static constexpr std::array<double, 9> kSeconds = {0.96, 0.72,  0.48,  0.36, 0.24,
                                                       0.12, 0.072, 0.048, 0.012};
    if (tempo < kMinTempo || tempo > kMaxTempo) {
        return 0.0;
    }
    return kSeconds[static_cast<std::size_t>(tempo - 1)];
}

std::string TuneCaption(int tune) {
    static const std::array<std::string, 5> kCaptions = {
        CORE_TRANSLATE_NOOP("CoreMessage", "Tune: -1"),
        CORE_TRANSLATE_NOOP("CoreMessage", "Tune:-1/2"),
        CORE_TRANSLATE_NOOP("CoreMessage", "Tune: Std"),
        CORE_TRANSLATE_NOOP("CoreMessage", "Tune:+1/2"),
        CORE_TRANSLATE_NOOP("CoreMessage", "Tune: +1")};
    if (tune < 1 || tune > 5) {
        return {};
    }
    return kCaptions[static_cast<std::size_t>(tune - 1)];
}

const std::array<std::string, 7>& StrumPatternNames() {
    static const std::array<std::string, 7> kNames = {
        "Low To High",
        "High To Low",
        "Low To High\\High To Low",
        "Low To High\\with end strum",
        "High To Low\\with end strum",
        "Single Strum",
        "Fingerpick",
    };
    return kNames;
}

int StrumPatternOfText(std::string_view text) {
    const auto& names = StrumPatternNames();
    for (std::size_t pattern = 0; pattern < names.size(); ++pattern) {
        if (text == std::to_string(pattern)) {
            return static_cast<int>(pattern);
        }
    }
    return -1;
}

std::vector<int> NotesOfMidiCode(std::string_view code) {
    std::vector<int> notes;
    if (code.empty()) {
        return notes;
    }
    for (const std::string& field : SplitText(code, "~")) {
        notes.push_back(ValOf(field));
    }
    return notes;
}

MidiPlayer::MidiPlayer(PlayerClock& clock)
    : clock_(clock), noteDelay_(NoteDelayOfTempo(kDefaultTempo)) {}

void MidiPlayer::SetTune(int tune) {
    tune_ = tune;
    const std::string caption = TuneCaption(tune);
    if (!caption.empty() && onTune) {
        onTune(caption, tune);
    }
}

void MidiPlayer::SetSound(int sound) {
    sound_ = sound;
    MIDI_CMD::AllNotesOff();
    MIDI_OUT::ProgramChange(kChannel, 0, sound);
}

void MidiPlayer::RequestStop() {
    stopRequested_ = true;
    clock_.Interrupt();
}

void MidiPlayer::Strike(int note) {
    const int tuned = note + tune_ - 3;
    // A note beyond the MIDI range would corrupt the message; there is no such fret.
    if (tuned < 0 || tuned > 127) {
        return;
    }
    MIDI_CMD::NoteOnAt(kChannel, tuned, kVelocity, step_);
}

void MidiPlayer::PlayTestChord() {
    const int tune = tune_;
    for (const int note : {45, 52, 57, 61, 64}) {
        const int tuned = note + tune - 3;
        if (tuned >= 0 && tuned <= 127) {
            MIDI_CMD::NoteOn(kChannel, tuned, kVelocity);
        }
    }
}

// A chord or scale played right after another (the items of a chart) starts where the one
// before ends, not where the window happened to wake.
void MidiPlayer::BeginSchedule() {
    scheduling_ = true;
    step_ = std::max(clock_.Now(), scheduleEnd_);
}

// The notes of the next step go to the device ahead of their time; the wait lets the window
// follow along until shortly before that step sounds.
void MidiPlayer::Pause() {
    if (stopRequested_) {
        return;
    }
    const PlayerTime base = scheduling_ ? step_ : clock_.Now();
    step_ = base + StepLength(noteDelay_);
    clock_.WaitUntil(step_ - clock_.LookAhead(), stopRequested_);
}

// Stop: what was handed over for later is taken back, and what sounds is silenced at once.
void MidiPlayer::SilenceNow() {
    MIDI_CMD::CancelScheduled();
    MIDI_CMD::AllNotesOff();
    stopRequested_ = false;
    stopped_ = true;
}

bool MidiPlayer::StopCheck() {
    clock_.ProcessEvents();
    if (!stopRequested_) {
        return false;
    }
    SilenceNow();
    return true;
}

void MidiPlayer::Finish() {
    if (stopRequested_) {
        SilenceNow();
    }
    if (stopped_) {
        MIDI_CMD::AllNotesOff();
        scheduleEnd_ = clock_.Now();
    } else {
        MIDI_CMD::AllNotesOffAt(step_);
        scheduleEnd_ = step_;
    }
    stopRequested_ = false;
    stopped_ = false;
    scheduling_ = false;
    if (onFocusButtons) {
        onFocusButtons();
    }
}

void MidiPlayer::StrikeUpward(const std::vector<int>& notes, bool& stopped) {
    for (const int note : notes) {
        if (StopCheck()) {
            stopped = true;
            return;
        }
        Strike(note);
        Pause();
    }
}

// From position `from` (counting from 0) down to the first note.
void MidiPlayer::StrikeDownward(const std::vector<int>& notes, std::size_t from, bool& stopped) {
    for (std::size_t i = from + 1; i-- > 0;) {
        if (StopCheck()) {
            stopped = true;
            return;
        }
        Strike(notes[i]);
        Pause();
    }
}

void MidiPlayer::StrikeTogether(const std::vector<int>& notes) {
    for (std::size_t i = 0; i < notes.size() && i < kStringsStruckAtOnce; ++i) {
        Strike(notes[i]);
    }
}

void MidiPlayer::PlayChord(std::string_view code) {
    if (code.empty()) {
        return;
    }
    const std::vector<int> notes = NotesOfMidiCode(code);
    const std::size_t last = notes.size() - 1;
    BeginSchedule();
    MIDI_CMD::AllNotesOffAt(step_);
    bool stopped = false;
    if (strum_ == kLowToHigh) {
        StrikeUpward(notes, stopped);
    } else if (strum_ == kHighToLow) {
        // High to low strikes every string, the highest first.
        StrikeDownward(notes, last, stopped);
    } else if (strum_ == kUpAndDown) {
        // Up and back down: the top string sounds once, at the turn.
        StrikeUpward(notes, stopped);
        if (!stopped && last > 0) {
            StrikeDownward(notes, last - 1, stopped);
        }
    } else if (strum_ == kUpWithEndStrum || strum_ == kDownWithEndStrum) {
        if (strum_ == kUpWithEndStrum) {
            StrikeUpward(notes, stopped);
        } else {
            StrikeDownward(notes, last, stopped);
        }
        if (!stopped) {
            Pause();
            MIDI_CMD::AllNotesOffAt(step_);
            StrikeTogether(notes);
        }
    } else if (strum_ == kSingleStrum) {
        StrikeTogether(notes);
    } else if (strum_ == kFingerpick) {
        // Fingerpicking: bass and treble together, then inner strings, then bass and treble.
        MIDI_CMD::AllNotesOffAt(step_);
        Strike(notes.front());
        Strike(notes.back());
        Pause();
        if (notes.size() > 1) {
            Strike(notes[1]);
        }
        Pause();
        if (notes.size() > 1) {
            Strike(notes[last - 1]);
        }
        Pause();
        Strike(notes.front());
        Pause();
        Strike(notes.back());
    }
    if (!stopped) {
        // Let the last notes ring for two steps.
        Pause();
        Pause();
    }
    Finish();
}

void MidiPlayer::PlayScale(std::string_view code) {
    if (code.empty()) {
        return;
    }
    const std::vector<int> notes = NotesOfMidiCode(code);
    BeginSchedule();
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        order.push_back(i);
    }
    for (std::size_t i = notes.size() - 1; i-- > 0;) {
        order.push_back(i);
    }
    for (const std::size_t position : order) {
        if (stopRequested_) {
            SilenceNow();
            break;
        }
        Strike(notes[position]);
        Pause();
        if (!stopRequested_) {
            MIDI_CMD::AllNotesOffAt(step_);
        }
    }
    Finish();
}

} // namespace fretlore
