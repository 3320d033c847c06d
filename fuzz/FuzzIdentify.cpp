// The identify command's reading of frets: "x32010", "x,3,2,0,1,0" or a MIDI code. Each line of
// the input is one word of the command line after "identify"; when that word is "-", the same
// lines are also its standard input, one chord a line.
#include "FuzzInput.h"
#include "cli/Commands.h"
#include "common/Text.h"

#include <algorithm>
#include <sstream>

using namespace fretlore;

namespace {

// Nothing a terminal would obey: no control character but the line ends (and the tabs between
// the chords of one line of `identify -`).
bool Harmless(const std::string& text, bool tabs) {
    return std::none_of(text.begin(), text.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\n' && !(tabs && byte == '\t')) || byte == 0x7F;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::TextOf(data, size));
    std::vector<std::string> args{"identify"};
    for (std::string& word : SplitText(text, "\n")) {
        args.push_back(std::move(word));
    }
    cli::CommandLine line;
    if (cli::ParseCommandLine(args, line)) {
        return 0; // an unknown option; the command never runs
    }
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunIdentify(line, cli::Streams{out, err, &in});
    if (status != cli::kExitOk && status != cli::kExitFailure && status != cli::kExitUsage) {
        fuzz::Broken("identify answers chords, no chord, or a usage error");
    }
    if (status != cli::kExitOk && err.str().empty()) {
        fuzz::Broken("a refused word or a missing chord is explained on the error stream");
    }
    if (!Harmless(out.str(), true) || !Harmless(err.str(), false)) {
        fuzz::Broken("typed words reach the terminal with their control characters escaped");
    }
    return 0;
}
