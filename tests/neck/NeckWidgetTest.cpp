/*
 * Checks the Qt widget ctlNeck around a Fretboard: a fixed size, releases converted from pixels to
 * twips, board events re-emitted as Qt signals, and label and handedness switches written to the
 * settings store so that the next widget starts with them. Each test installs an in-memory store
 * in its constructor and removes it in its destructor, so widgets created in one test read only
 * that test's settings.
 */
#include "common/SettingsStore.h"
#include "neck/qt/ctlNeck.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

class NeckWidgetTest : public ::testing::Test {
protected:
    NeckWidgetTest() { InstallSettings(&settings); }
    // Uninstalls the store before the member is destroyed, so nothing keeps a pointer to it.
    ~NeckWidgetTest() override { InstallSettings(nullptr); }

    MemorySettingsStore settings;
};

TEST_F(NeckWidgetTest, KeepsItsSizeWhateverTheContainerAsks) {
    ctlNeck neck;
    // At 15 twips per pixel, 1840 twips is 122.7 pixels, shown as 123, and 5460 twips is 364.
    EXPECT_EQ(neck.size(), QSize(123, 364)); // 1840 x 5460 twips
    // The widget refuses a size asked for in pixels and keeps its own.
    neck.resize(2000 / 15, 6000 / 15);
    EXPECT_EQ(neck.size(), QSize(123, 364));
    EXPECT_EQ(neck.focusPolicy(), Qt::StrongFocus);
}

TEST_F(NeckWidgetTest, ReportsAReleaseInTwipsAndAClick) {
    ctlNeck neck;
    neck.show();
    QSignalSpy released(&neck, &ctlNeck::MouseDown);
    QSignalSpy clicked(&neck, &ctlNeck::Click);
    // Pixel (20, 40) times 15 gives (300, 600) twips in the MouseDown signal.
    QTest::mouseClick(&neck, Qt::LeftButton, {}, QPoint(20, 40));
    ASSERT_EQ(released.count(), 1);
    EXPECT_FLOAT_EQ(released[0][0].toFloat(), 300);
    EXPECT_FLOAT_EQ(released[0][1].toFloat(), 600);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(NeckWidgetTest, BoardEventsBecomeSignals) {
    ctlNeck neck;
    QSignalSpy chords(&neck, &ctlNeck::OnChord);
    QSignalSpy generated(&neck, &ctlNeck::GenerateChord);
    QSignalSpy noChord(&neck, &ctlNeck::NoChord);
    QSignalSpy cleared(&neck, &ctlNeck::Cleared);
    neck.Board().InitDraw();
    neck.Board().DrawChord(5, 3);
    // One OnChord comes from InitDraw and one from the click; string 5 at fret 3 generates MIDI
    // note 48.
    EXPECT_EQ(chords.count(), 2);
    ASSERT_EQ(generated.count(), 1);
    EXPECT_EQ(generated[0][0].toString(), QStringLiteral("48"));
    neck.Board().PrintNoChord();
    EXPECT_EQ(noChord.count(), 1);
    // PrintNoChord emits both NoChord and Cleared once.
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(NeckWidgetTest, LabelSwitchesPersistForTheNextBoard) {
    {
        ctlNeck neck;
        EXPECT_TRUE(neck.Board().FretNumbers());
        neck.SetFretNumbers(false);
        EXPECT_FALSE(neck.Board().FretNumbers());
    }
    // The switch made in the destroyed widget is read from the store as text.
    EXPECT_EQ(settings.GetText("FretNumbers", ""), "False");
    {
        ctlNeck later;
        EXPECT_FALSE(later.Board().FretNumbers());
        EXPECT_TRUE(later.Board().StringNumbers());
        later.SetFretNumbers(true);
        later.SetStringNumbers(false);
    }
    EXPECT_EQ(settings.GetText("FretNumbers", ""), "True");
    EXPECT_EQ(settings.GetText("StringNumbers", ""), "False");
    ctlNeck third;
    EXPECT_TRUE(third.Board().FretNumbers());
    EXPECT_FALSE(third.Board().StringNumbers());
}

// Hiding the labels leaves exactly the board that was drawn without them: no fragment of a
// number at the neck's edges, and the chord beside them whole.
TEST_F(NeckWidgetTest, HidingTheLabelsLeavesTheBoardAsIfNeverLabelled) {
    const std::string openC = "0,6,3,3,2,2,0,0,1,1,0,0";
    ctlNeck labelled;
    labelled.Board().WriteChord(openC);
    labelled.SetFretNumbers(false);
    labelled.SetStringNumbers(false);
    // The image grabbed after hiding the labels must equal one from a widget that never showed
    // them.
    const QImage hidden = labelled.grab().toImage();

    ctlNeck bare; // the settings now say both label rows are off
    ASSERT_FALSE(bare.Board().FretNumbers());
    ASSERT_FALSE(bare.Board().StringNumbers());
    bare.Board().WriteChord(openC);
    EXPECT_EQ(hidden, bare.grab().toImage());

    // Shown again, they come back where they were.
    labelled.SetFretNumbers(true);
    labelled.SetStringNumbers(true);
    EXPECT_NE(labelled.grab().toImage(), hidden);
}

TEST_F(NeckWidgetTest, LeftHandedTurnsTheBoardAtOnceAndPersists) {
    {
        ctlNeck neck;
        EXPECT_FALSE(neck.Board().LeftHanded());
        neck.Board().WriteChord("0,6,3,3,2,2,0,0,1,1,0,0$C");
        QSignalSpy chords(&neck, &ctlNeck::OnChord);
        neck.SetLeftHanded(true);
        EXPECT_TRUE(neck.Board().LeftHanded());
        EXPECT_EQ(chords.count(), 0) << "the same chord, only turned";
        EXPECT_EQ(neck.Board().ChordCode(), "0,6,3,3,2,2,0,0,1,1,0,0");
        // The red C of string 5 in fret 3 is shown right of the middle, at 1300 twips.
        const QImage board = neck.grab().toImage();
        // Reports whether any pixel is strongly red in an 11 by 14 pixel box; rows 39 to 52 cover
        // twips 585 to 795, the fret 3 row.
        const auto redIn = [&board](int left) {
            bool red = false;
            for (int y = 39; y < 53; ++y) {
                for (int x = left; x < left + 11; ++x) {
                    red = red || (qRed(board.pixel(x, y)) > 150 && qGreen(board.pixel(x, y)) < 120);
                }
            }
            return red;
        };
        // Column 81 is about 1215 twips, around the mark left of string 5 at 1300 on a left-handed
        // neck; column 31, about 465 twips, is where the right-handed mark stands.
        EXPECT_TRUE(redIn(81));
        EXPECT_FALSE(redIn(31));
    }
    EXPECT_EQ(settings.GetText("LeftHanded", ""), "True");
    ctlNeck later;
    EXPECT_TRUE(later.Board().LeftHanded());
    later.SetLeftHanded(false);
    EXPECT_EQ(settings.GetText("LeftHanded", ""), "False");
}

} // namespace
} // namespace fretlore
