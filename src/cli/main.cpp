#include "cli/Commands.h"
#include "cli/HelperProgram.h"

#include <iostream>

// fretlore-cli: the commands that look things up run here; those that draw or play run in the
// helper program, so a lookup loads no drawing or sound library.
int main(int argc, char* argv[]) {
    // `identify -` reads a chord a line; the C streams are not used beside these.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return fretlore::cli::Run(
        args, {std::cout, std::cerr, &std::cin},
        [&](const fretlore::cli::CommandLine&, const fretlore::cli::Streams& io) {
            return fretlore::cli::RunInHelperProgram(args, io);
        });
}
