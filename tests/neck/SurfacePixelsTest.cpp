#include "BoardFixture.h"
#include "common/SettingsStore.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"
#include "neck/RecordingSurface.h"
#include "neck/qt/ImageSurface.h"
#include "neck/qt/PainterSurface.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

bool IsWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

bool IsReddish(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// Looks through the image's pixels under a rectangle given in twips.
bool AnyPixel(const QImage& image, int left, int top, int width, int height,
              const std::function<bool(QRgb)>& test) {
    const double scale = image.devicePixelRatio() / 15.0;
    const QRect area =
        QRect(static_cast<int>(left * scale), static_cast<int>(top * scale),
              static_cast<int>(width * scale) + 1, static_cast<int>(height * scale) + 1)
            .intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

class SurfacePixelsTest : public ::testing::TestWithParam<double> {
protected:
    // Draws the same thing on a recording surface and on an image, and checks that each text
    // the recording says was drawn left ink in its cell on the image.
    void ExpectInkWhereTextWasDrawn(const std::function<void(Fretboard&)>& draw) {
        RecordingSurface recording;
        ImageSurface image(kNeckWidth, kNeckHeight, GetParam());
        Fretboard recorded(recording);
        Fretboard painted(image);
        draw(recorded);
        draw(painted);
        const QImage& pixels = image.Bitmap();
        ASSERT_EQ(pixels.size(), QSize(123, 364) * GetParam());
        int checked = 0;
        for (const DrawOp& op : recording.Texts()) {
            const std::string ink = op.text.substr(op.text.find_first_not_of(' '));
            const int inkLeft = op.x1 + static_cast<int>(op.text.size() - ink.size()) * 50;
            const auto looksRight =
                op.colour == kRed
                    ? std::function<bool(QRgb)>(IsReddish)
                    : std::function<bool(QRgb)>([](QRgb pixel) { return !IsWhite(pixel); });
            EXPECT_TRUE(AnyPixel(pixels, inkLeft, op.y1, 150, 200, looksRight))
                << "'" << op.text << "' at " << op.x1 << "," << op.y1;
            ++checked;
        }
        EXPECT_GT(checked, 20);
        // The middle of an empty cell stays clear.
        EXPECT_FALSE(AnyPixel(pixels, 1150, 4100, 60, 60, [](QRgb p) { return !IsWhite(p); }));
        // String 6 is drawn down the neck.
        EXPECT_TRUE(AnyPixel(pixels, 300, 3300, 1, 100, [](QRgb p) { return qRed(p) < 60; }));
    }

    MemorySettingsStore settings;
    test::ScopedSettings installed{settings};
};

TEST_P(SurfacePixelsTest, ChordMarksAreInkedWhereTheyWereDrawn) {
    ExpectInkWhereTextWasDrawn(
        [](Fretboard& board) { board.WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C"); });
}

TEST_P(SurfacePixelsTest, NoteMapMarksAreInkedWhereTheyWereDrawn) {
    ExpectInkWhereTextWasDrawn([](Fretboard& board) { board.MapNotes("A-C-E", false, true); });
}

INSTANTIATE_TEST_SUITE_P(Ratios, SurfacePixelsTest, ::testing::Values(1.0, 2.0));

TEST(ImageSurface, BarreLinesTenTwipsApartStayApartOnScreen) {
    MemorySettingsStore settings;
    const test::ScopedSettings installed(settings);
    ImageSurface surface(kNeckWidth, kNeckHeight);
    Fretboard board(surface);
    board.WriteChord("6,1,8,3,6,7,6,7,6,7,6,1;6,6,1"); // lines at 1290 and 1300 twips
    const QImage& pixels = surface.Bitmap();
    const int x = 675 / 15; // between strings 5 and 4
    EXPECT_TRUE(IsWhite(pixels.pixel(x, 85)));
    EXPECT_FALSE(IsWhite(pixels.pixel(x, 86)));
    EXPECT_FALSE(IsWhite(pixels.pixel(x, 87)));
    EXPECT_TRUE(IsWhite(pixels.pixel(x, 88)));
}

TEST(ImageSurface, ANewPixelRatioRedrawsWhatWasDrawn) {
    MemorySettingsStore settings;
    const test::ScopedSettings installed(settings);
    ImageSurface surface(kNeckWidth, kNeckHeight);
    Fretboard board(surface);
    board.WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C");
    surface.SetPixelRatio(2);
    const QImage& pixels = surface.Bitmap();
    EXPECT_EQ(pixels.size(), QSize(246, 728));
    EXPECT_TRUE(AnyPixel(pixels, 470, 590, 200, 200, IsReddish)) << "the red root on string 5";
}

// At three pixels to five twips every mark's cell starts on a whole pixel, so a mark drawn at
// another place is the same pixels there.
TEST(ImageSurface, LeftHandedOpenCIsTheRightHandedNeckMirroredWithTextUnmirrored) {
    MemorySettingsStore settings;
    const test::ScopedSettings installed(settings);
    ImageSurface rightSurface(kNeckWidth, kNeckHeight, 3);
    ImageSurface leftSurface(kNeckWidth, kNeckHeight, 3);
    Fretboard right(rightSurface);
    Fretboard left(leftSurface, NeckLabels{true, true, true});
    right.WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C"); // x32010
    left.WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C");
    const QImage& r = rightSurface.Bitmap();
    const QImage& l = leftSurface.Bitmap();
    const auto cell = [](const QImage& image, int leftTwips, int topTwips) {
        // The mark's cell inside its fret, clear of the fret lines.
        return image.copy(leftTwips / 5, topTwips / 5, 30, 34);
    };

    // Above the nut string 6's muted " x" and string 1's open " 0" swap sides, each glyph as it
    // was: the x stands at the right, over string 6's line at 1550 twips.
    EXPECT_EQ(cell(l, 1470, 0), cell(r, 220, 0));
    EXPECT_EQ(cell(l, 220, 0), cell(r, 1470, 0));
    EXPECT_NE(cell(l, 1470, 0), cell(l, 220, 0)) << "an x is not a 0";
    EXPECT_TRUE(AnyPixel(l, 1470, 0, 150, 170, [](QRgb p) { return !IsWhite(p); }));

    // String 5's red " 3" in fret 3 moves from 550 to 1300 twips, unchanged; nothing red is left
    // at its right-handed place, where the left-handed neck has string 2 without a mark.
    EXPECT_EQ(cell(l, 1220, 610), cell(r, 470, 610));
    EXPECT_TRUE(AnyPixel(l, 1270, 590, 150, 200, IsReddish));
    EXPECT_FALSE(AnyPixel(l, 520, 590, 150, 200, IsReddish));
    EXPECT_TRUE(AnyPixel(r, 520, 590, 150, 200, IsReddish));

    // The strings themselves: string 6's line runs down the right edge, none left of string 1.
    EXPECT_TRUE(AnyPixel(l, 1550, 3300, 1, 100, [](QRgb p) { return qRed(p) < 60; }));
    EXPECT_FALSE(AnyPixel(l, 200, 3300, 60, 100, [](QRgb p) { return !IsWhite(p); }));
}

TEST(PainterSurface, PaintsABoardPictureAtAnOffset) {
    MemorySettingsStore settings;
    const test::ScopedSettings installed(settings);
    RecordingSurface recording;
    Fretboard board(recording);
    board.WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C");

    QImage sheet(400, 500, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        PainterSurface surface(painter, TwipsPlacement{}, 6000, 7500);
        surface.DrawPicture(1500, 750, board.Image()); // 100, 50 pixels in
    }
    EXPECT_TRUE(IsWhite(sheet.pixel(90, 150)));
    EXPECT_FALSE(IsWhite(sheet.pixel(120, 150))) << "string 6 at 100 + 20 pixels";
    // Fret 2 lies 400 twips down, 26.7 pixels: on the nearest row of whole pixels.
    EXPECT_FALSE(IsWhite(sheet.pixel(150, 50 + 27))) << "fret 2";
    EXPECT_TRUE(IsWhite(sheet.pixel(150, 50 + 26)));
    EXPECT_TRUE(IsWhite(sheet.pixel(300, 150))) << "right of the board";
}

} // namespace
} // namespace fretlore
