#pragma once

#include "cli/CommandLine.h"

#include <string>
#include <vector>

// Drawing boards and sheets needs Qt Gui, playing needs the synthesizer and the ALSA sequencer:
// together they take most of a start. fretlore-cli links neither; its commands that draw or
// play run in the helper program fretlore-cli-media, installed beside it (in the build folder)
// or in the program's libexec folder.
namespace fretlore::cli {

inline constexpr const char* kHelperProgramName = "fretlore-cli-media";

// Where the helper program is looked for, first found first: beside this program, then in the
// libexec folder relative to it.
std::vector<std::string> HelperProgramCandidates(const std::string& ownPath);

// Replaces this process by the helper program with the same words, so the command's output and
// exit status are the helper's own. Returns only when the helper cannot be started, having
// written why.
int RunInHelperProgram(const std::vector<std::string>& args, const Streams& io);

} // namespace fretlore::cli
