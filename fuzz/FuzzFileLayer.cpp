// The file layer with names and bytes from outside: the first line is a file name inside a
// scratch folder (it may hold folders, dots and odd bytes, never ".."), the rest the bytes an
// export or a chart rewrite writes there. The written file reads back whole, a temporary name
// stays in the target's folder, and no temporary file is ever left behind.
#include "FuzzInput.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace fretlore;
namespace fs = std::filesystem;

namespace {

// A folder of this run's own, removed when the fuzzer ends.
class Scratch {
public:
    Scratch() : path_(fs::temp_directory_path() / ("fretlore-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.Path();
}

bool LeadsOutside(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::TextOf(data, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view name = input.substr(0, std::min<std::size_t>(lineEnd, 120));
    const std::string_view bytes = input.substr(std::min(lineEnd + 1, input.size()));
    // A name of the temporary kind itself could not be told from one left behind.
    if (name.empty() || name.find('\0') != std::string_view::npos || LeadsOutside(name) ||
        name.find(kPendingSuffix) != std::string_view::npos) {
        return 0;
    }
    const std::string folder = ScratchFolder().string() + "/";
    const std::string path = folder + std::string(name);

    const std::string pending = PendingNameOf(path);
    const std::size_t slash = path.rfind('/');
    if (pending.compare(0, slash + 1, path, 0, slash + 1) != 0 ||
        pending.find('/', slash + 1) != std::string::npos || !pending.ends_with(kPendingSuffix)) {
        fuzz::Broken("a temporary name stays in the folder of the file it replaces");
    }

    if (!ReplaceFileAtomically(path, bytes)) {
        std::string read;
        if (ReadRegularFile(path, bytes.size(), read) || read != bytes) {
            fuzz::Broken("a written file reads back whole");
        }
    }
    std::error_code ignored;
    for (auto entry = fs::recursive_directory_iterator(ScratchFolder(), ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
        if (entry->path().string().ends_with(kPendingSuffix)) {
            fuzz::Broken("no temporary file is left behind");
        }
    }
    for (const auto& entry : fs::directory_iterator(ScratchFolder(), ignored)) {
        fs::remove_all(entry.path(), ignored);
    }
    return 0;
}
