/*
 * Runs the command-line render subcommand through RunCli into a temporary folder and reads the
 * written PNG back with QImage, checking the size at each zoom and where the red root mark lands.
 * Status 0 means the image was written; status 2 with a single error line means the request was
 * refused.
 */
#include "BoardFixture.h"
#include "cli/Commands.h"
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <QImage>
#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::cli {
namespace {

TEST(RenderCommand, WritesTheBoardAsPngAtItsZoom) {
    test::TempFolder folder;
    const std::string one = folder.Str() + "c.png";
    const std::string two = folder.Str() + "c2.png";
    EXPECT_EQ(RunCli({"render", "chord", "C", "Major", "--png", one}).status, 0);
    // Zoom 2 doubles the 123 by 364 neck to 246 by 728 pixels.
    EXPECT_EQ(RunCli({"render", "map", "chord", "C", "Major", "--zoom", "2", "--png", two}).status,
              0);
    const std::string scale = folder.Str() + "scale.png";
    EXPECT_EQ(
        RunCli({"render", "scale", "A", "Pentatonic Minor", "--position", "2", "--png", scale})
            .status,
        0);
    // The map render overwrites the scale picture, so the size check applies to the last file
    // written.
    EXPECT_EQ(RunCli({"render", "map", "scale", "A", "Blues", "--stars", "--png", scale}).status,
              0);
    EXPECT_EQ(QImage(QString::fromStdString(scale)).size(), QSize(123, 364));
    const QImage image(QString::fromStdString(one));
    EXPECT_EQ(image.size(), QSize(123, 364));
    EXPECT_EQ(QImage(QString::fromStdString(two)).size(), QSize(246, 728));
    // The red root C of string 5 in fret 3.
    bool red = false;
    // Columns 31 to 41 and rows 39 to 52 cover about twips 465 to 630 and 585 to 795, around the
    // right-handed mark of string 5 at fret 3.
    for (int y = 39; y < 53; ++y) {
        for (int x = 31; x < 42; ++x) {
            const QRgb pixel = image.pixel(x, y);
            red = red || (qRed(pixel) > 150 && qGreen(pixel) < 120);
        }
    }
    EXPECT_TRUE(red);
}

// Scans the box row by row and stops at the first pixel with red above 150 and green below 120;
// the box must lie inside the image.
bool AnyRed(const QImage& image, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 150 && qGreen(pixel) < 120) {
                return true;
            }
        }
    }
    return false;
}

// The red C of string 5 in fret 3 stands right of the middle on a left-handed neck, asked for
// by the option or by the window's setting.
TEST(RenderCommand, LeftHandedMirrorsTheNeck) {
    test::TempFolder folder;
    const std::string right = folder.Str() + "right.png";
    const std::string left = folder.Str() + "left.png";
    const std::string stored = folder.Str() + "stored.png";
    ASSERT_EQ(RunCli({"render", "chord", "C", "Major", "--png", right}).status, 0);
    ASSERT_EQ(RunCli({"render", "chord", "C", "Major", "--left-handed", "--png", left}).status, 0);
    {
        MemorySettingsStore settings;
        settings.SetBool("LeftHanded", true);
        // The stored left-handed setting alone, without the option, must mirror this render.
        const test::ScopedSettings installed(settings);
        ASSERT_EQ(RunCli({"render", "chord", "C", "Major", "--png", stored}).status, 0);
    }
    const QImage rightImage(QString::fromStdString(right));
    for (const std::string& mirrored : {left, stored}) {
        SCOPED_TRACE(mirrored);
        const QImage image(QString::fromStdString(mirrored));
        ASSERT_EQ(image.size(), QSize(123, 364));
        // Column 81 is about 1215 twips, the mark left of string 5 once string 5 stands at 1300.
        EXPECT_TRUE(AnyRed(image, 81, 39, 11, 14)) << "string 5, fret 3, now at 1300 twips";
        EXPECT_FALSE(AnyRed(image, 31, 39, 11, 14));
        EXPECT_NE(image, rightImage);
    }
    EXPECT_TRUE(AnyRed(rightImage, 31, 39, 11, 14));
    EXPECT_FALSE(AnyRed(rightImage, 81, 39, 11, 14));
}

TEST(RenderCommand, CodesAndChordsWithoutAVoicingAreDrawnToo) {
    test::TempFolder folder;
    const std::string png = folder.Str() + "code.png";
    // Codes are drawn as given, with no chord lookup; each run overwrites the same file.
    EXPECT_EQ(RunCli({"render", "fingering", "0,6,3,3,2,2,0,0,1,1,0,0$C", "--png", png}).status, 0);
    EXPECT_EQ(RunCli({"render", "pattern", "6,5,1|6,7,3$A", "--png", png}).status, 0);
    EXPECT_EQ(RunCli({"render", "map", "A-C-E~False", "--png", png}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(123, 364));
}

TEST(RenderCommand, BadRequestsAreOneLineErrorsAndWriteNothing) {
    test::TempFolder folder;
    const std::string png = folder.Str() + "x.png";
    // Each request carries one fault that the command must refuse.
    const std::vector<std::vector<std::string>> requests = {
        {"render", "fingering", "0,6,0,6,0,6,0,6,0,6,0,6"},
        {"render", "neck", "--png", png},
        {"render", "map", "C-H-G", "--png", png},
        {"render", "map", "chord", "H", "Major", "--png", png},
        {"render", "map", "chord", "C", "Mayor", "--png", png},
        {"render", "scale", "C", "Nope", "--png", png},
        {"render", "chord", "C", "Major", "--family", "jazz", "--png", png},
        {"render", "pattern", "6,5,1", "--zoom", "0", "--png", png},
    };
    for (const auto& request : requests) {
        const CliRun run = RunCli(request);
        EXPECT_EQ(run.status, 2) << request[1];
        // Each error is exactly one line ending in a newline.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The error for an unknown note name lists the accepted names.
    EXPECT_NE(RunCli(requests[2]).err.find("C, C#, Db"), std::string::npos);
    // The file is absent afterwards because no refused request wrote it.
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace fretlore::cli
