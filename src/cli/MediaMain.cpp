#include "cli/DrawAndPlay.h"

#include <iostream>

// fretlore-cli-media: fretlore-cli's commands that draw or play, with Qt Gui and the
// synthesizer linked in. fretlore-cli starts it in its own place; run alone it takes every
// command.
int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return fretlore::cli::Run(args, {std::cout, std::cerr, &std::cin});
}
