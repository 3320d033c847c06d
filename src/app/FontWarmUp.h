#pragma once

#include <thread>

namespace fretlore {

// Reads the desktop's font configuration on a thread of its own from the moment the program
// starts. The first window to draw a letter would otherwise read it on the spot, every
// configuration file and font cache of the system, which is about a third of the work before a
// window can be seen; done beside the toolkit's own start, it is mostly ready when the splash is
// drawn.
//
// Only on an X11 desktop: there the toolkit first asks for the configuration when it draws the
// first letter, so Finish() before the splash is shown keeps the two from reading it at once
// (the font library then reads it twice and loses track of part of one reading). Elsewhere the
// toolkit may ask while it starts, and the configuration is left to it.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration has been read.
    void Finish();

private:
    std::thread reader_;
};

} // namespace fretlore
