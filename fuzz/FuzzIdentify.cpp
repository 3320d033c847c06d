// The identify command's reading of frets: "x32010", "x,3,2,0,1,0" or a MIDI code. Each line of
// the input is one word of the command line after "identify".
#include "FuzzInput.h"
#include "cli/Commands.h"
#include "common/Text.h"

#include <sstream>

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"identify"};
    for (std::string& word : SplitText(fuzz::TextOf(data, size), "\n")) {
        args.push_back(std::move(word));
    }
    cli::CommandLine line;
    if (cli::ParseCommandLine(args, line)) {
        return 0; // an unknown option; the command never runs
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunIdentify(line, cli::Streams{out, err});
    if (status != cli::kExitOk && status != cli::kExitUsage) {
        fuzz::Broken("identify answers a chord list or a usage error");
    }
    if (status == cli::kExitUsage && err.str().empty()) {
        fuzz::Broken("a refused word is explained on the error stream");
    }
    return 0;
}
