#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

namespace fretlore {

FontWarmUp::FontWarmUp() {
    try {
        // The font library keeps what it read for everyone who asks after; asked twice at
        // once, each reads and one reading is kept, so nothing waits on this thread.
        reader_ = std::thread([] {
            // The toolkit's start and the display server go first; the lowest share of the
            // processor still lets the thread end, so the program never waits long for it.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
            FcInit();
        });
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
