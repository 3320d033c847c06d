#pragma once

#include <string>

// A SoundFont the guitarist picks is looked at before the synthesizer is asked to load it, so a
// wrong file is turned down with its reason instead of leaving the player silent.
namespace fretlore {

// Empty when `path` is a SoundFont file (.sf2 or .sf3: a RIFF file of the "sfbk" form);
// otherwise the message that names the file and says why it cannot be used.
std::string SoundFontProblem(const std::string& path);

} // namespace fretlore
