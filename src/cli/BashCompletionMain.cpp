#include "cli/BashCompletion.h"

#include <fstream>
#include <iostream>

// Writes fretlore-cli's bash completion to the file named on its command line, at build time.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: fretlore-cli-bash-completion FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    fretlore::cli::WriteBashCompletion(file);
    file.close();
    if (!file) {
        std::cerr << "fretlore-cli-bash-completion: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
