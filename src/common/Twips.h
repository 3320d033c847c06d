#pragma once

// Every position on the fretboard, the chart sheets and the windows is measured in twips
// (1/1440 inch); this is the one place where they become device-independent pixels.
namespace fretlore {

inline constexpr int kTwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) {
    return twips / kTwipsPerPixel;
}

constexpr int TwipsToPixelsRounded(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int PixelsToTwips(double pixels) {
    return static_cast<int>(pixels * kTwipsPerPixel + (pixels >= 0 ? 0.5 : -0.5));
}

} // namespace fretlore
