#pragma once

// Layout and drawing stay in twips (1/1440 inch) as the windows were designed; this is the one
// place where they become device-independent pixels.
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
