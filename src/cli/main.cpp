#include "cli/Commands.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return fretlore::cli::Run(args, {std::cout, std::cerr});
}
