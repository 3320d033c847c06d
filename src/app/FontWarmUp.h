#pragma once

#include <thread>

namespace fretlore {

// Reads the desktop's font configuration on a thread of its own from the moment the program
// starts. The first window to draw a letter would otherwise read it on the spot, every
// configuration file and font cache of the system, which is about a third of the work before a
// window can be seen; done beside the toolkit's own start, it is ready when the splash is drawn.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread reader_;
};

} // namespace fretlore
