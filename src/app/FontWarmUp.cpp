#include "app/FontWarmUp.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string_view>
#include <system_error>

namespace fretlore {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The toolkit will draw through X11: asked for by name, or left to choose on a desktop that
// offers X11 and nothing else it would prefer.
bool StartsOnX11() {
    if (const char* asked = std::getenv("QT_QPA_PLATFORM"); asked != nullptr && *asked != '\0') {
        return std::string_view(asked).starts_with("xcb");
    }
    return Set("DISPLAY") && !Set("WAYLAND_DISPLAY");
}

} // namespace

FontWarmUp::FontWarmUp() {
    if (!StartsOnX11()) {
        return;
    }
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first window reads the configuration itself.
    }
}

FontWarmUp::~FontWarmUp() {
    Finish();
}

void FontWarmUp::Finish() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace fretlore
