#pragma once

#include "midi/PlayerClock.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The chord and scale player's sequencing: strums a chord in its strum pattern, runs a scale
// up and back down, on channel 0 at full velocity through the open MIDI device. Each step's
// notes are handed to the device ahead of time with the time they are to sound at, so the
// device starts them on time; the player's waits only follow along, and Stop takes back what
// has not sounded yet and silences at once. The strum
// pattern, the tempo, the tuning and the instrument are handed to it; the window's player
// control wraps it with its buttons and remembers those choices, the command line drives it
// directly.
namespace fretlore {

inline constexpr int kMinTempo = 1;
inline constexpr int kMaxTempo = 9;
inline constexpr int kDefaultTempo = 5;
inline constexpr int kDefaultStrum = 3;
inline constexpr int kDefaultTune = 3;
inline constexpr int kDefaultSound = 25; // steel-string guitar

// Seconds of one step for tempo 1 to 9; anything else is 0.
double NoteDelayOfTempo(int tempo);

// The caption the tune label shows for tune 1 to 5 ("Tune: Std" for 3); empty otherwise.
std::string TuneCaption(int tune);

// The strum patterns in the chooser's order; the position is the pattern's number.
const std::array<std::string, 7>& StrumPatternNames();

// The pattern a remembered strum names: "0" to "6" exactly. Any other text names no pattern
// (-1), and a chord in no pattern only rings.
int StrumPatternOfText(std::string_view text);

// The MIDI notes of a code "48~52~55"; fields that are not numbers read as 0, as typed frets do.
std::vector<int> NotesOfMidiCode(std::string_view code);

class MidiPlayer {
public:
    explicit MidiPlayer(PlayerClock& clock);

    // Chord from the lowest string played to the highest, in the strum pattern.
    void PlayChord(std::string_view code);
    // Scale up through the notes, then back down without repeating the top note.
    void PlayScale(std::string_view code);
    // Moves on one step and waits until shortly before it; returns at once while a stop is
    // pending.
    void Pause();

    // The Stop button: cuts the current wait short and ends the playing at its next check.
    void RequestStop();
    bool StopRequested() const { return stopRequested_; }
    // When what was handed over last ends: the device must stay open until then to sound it.
    PlayerTime ScheduleEnd() const { return scheduleEnd_; }

    // The open A major chord the instrument chooser's Preview sounds while held.
    void PlayTestChord();

    int Tune() const { return tune_; }
    // Keeps the tuning; for 1 to 5 raises onTune with its caption.
    void SetTune(int tune);

    int Sound() const { return sound_; }
    // Silences and switches the instrument on channel 0.
    void SetSound(int sound);
    // Takes an instrument the device already plays (the chooser has sent it).
    void TakeSound(int sound) { sound_ = sound; }

    // A position in StrumPatternNames(); any other number only rings the chord.
    int Strum() const { return strum_; }
    void SetStrum(int strum) { strum_ = strum; }

    double NoteDelay() const { return noteDelay_; }
    // Sets the step length from the tempo table (1 slowest to 9 fastest).
    void SetTempo(int tempo) { noteDelay_ = NoteDelayOfTempo(tempo); }

    std::function<void(const std::string& caption, int tune)> onTune;
    // Playing has ended: the control gives the keyboard focus back to its buttons.
    std::function<void()> onFocusButtons;

private:
    void Strike(int note);
    bool StopCheck();
    void BeginSchedule();
    void SilenceNow();
    void Finish();

    void StrikeUpward(const std::vector<int>& notes, bool& stopped);
    void StrikeDownward(const std::vector<int>& notes, std::size_t from, bool& stopped);
    void StrikeTogether(const std::vector<int>& notes);

    PlayerClock& clock_;
    bool stopRequested_ = false;
    bool scheduling_ = false;
    bool stopped_ = false;
    PlayerTime step_{0};        // when the current step sounds
    PlayerTime scheduleEnd_{0}; // when the last chord or scale handed over ends
    double noteDelay_;
    int tune_ = kDefaultTune;
    int sound_ = kDefaultSound;
    int strum_ = kDefaultStrum;
};

} // namespace fretlore
