#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace fretlore {

FontWarmUp::FontWarmUp() {
    try {
        // The font library keeps what it read for everyone who asks after; asked twice at
        // once, each reads and one reading is kept, so nothing waits on this thread.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first window reads the configuration itself.
    }
}

FontWarmUp::~FontWarmUp() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace fretlore
