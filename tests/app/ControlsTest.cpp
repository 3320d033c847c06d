/*
 * Exercises the app's custom controls the way a user would, by clicking their child buttons and
 * watching the signals they emit. Two helpers look up a child QPushButton by object name and click
 * it with QTest. Each test therefore drives a control only through names such as cmdKey4, cmdExt10
 * or cmdF2, and checks the reported values, captions, tooltips, bold fonts, enabled state and
 * geometry. The keypad is driven by a parameterised table of click sequences, and every other test
 * builds one control on the stack. The last test checks bevels drawn through ButtonBevelCache
 * against a separate instance of the application's own style.
 */
#include "app/controls/WidgetColours.h"
#include "app/controls/ctlButton.h"
#include "app/controls/ctlButtons.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "common/Twips.h"
#include "common/qt/ButtonBevelCache.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace fretlore {
namespace {

// Searches every descendant of parent, not only direct children. A missing name records a
// non-fatal failure that carries the name and returns nullptr, so the test continues but reports
// which button was absent.
QPushButton* ButtonNamed(QWidget& parent, const QString& name) {
    auto* button = parent.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name.toStdString();
    return button;
}

// Sends a left press and release to the named button, so the control sees the same mouse sequence
// that a real click produces.
void Click(QWidget& parent, const QString& name) {
    QTest::mouseClick(ButtonNamed(parent, name), Qt::LeftButton);
}

// --- key keypad -------------------------------------------------------------------------------

struct KeySequence {
    // label becomes the instantiated test's name, and keyText is what KeyText() must return after
    // the last click.
    const char* label;
    std::vector<const char*> captions; // clicked in order
    std::vector<const char*> reported; // KeyChange texts, in order
    const char* keyText;
};

class KeyPadSequence : public testing::TestWithParam<KeySequence> {};

// Maps a caption to its button by its position in the caption string: "A" gives cmdKey0, "E" gives
// cmdKey4, "b" gives cmdKey7 and "#" gives cmdKey8. A caption not in the string gives index -1,
// and so a name that no button carries.
QString ButtonForCaption(const char* caption) {
    static const QString kCaptions = QStringLiteral("ABCDEFGb#");
    return QStringLiteral("cmdKey%1").arg(kCaptions.indexOf(QString::fromLatin1(caption)));
}

TEST_P(KeyPadSequence, ReportsTheKeySpelledSoFar) {
    ctlKey key;
    // A new keypad starts disabled (see the size test below), and a disabled button takes no mouse
    // clicks, so the pad is enabled before any click.
    key.SetEnabled(true);
    QStringList reported;
    // Every KeyChange text is kept in emission order, so the test compares the whole sequence and
    // not just the final value.
    QObject::connect(&key, &ctlKey::KeyChange, [&](const QString& text) { reported << text; });
    for (const char* caption : GetParam().captions) {
        Click(key, ButtonForCaption(caption));
    }
    QStringList expected;
    for (const char* text : GetParam().reported) {
        expected << QString::fromLatin1(text);
    }
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(key.KeyText(), QString::fromLatin1(GetParam().keyText));
}

// In "E_takes_no_sharp", clicking E reports "E" and disables the sharp, so the "#" click that
// follows is not delivered and nothing more is reported. In "accidental_first", the accidentals
// alone report "#" then "b", and the letter then takes the last one, giving "Ab". The name
// generator uses each label as the test name, so labels must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyPadSequence,
    testing::Values(KeySequence{"letter_then_sharp", {"C", "#"}, {"C", "C#"}, "C#"},
                    KeySequence{"E_takes_no_sharp", {"E", "#"}, {"E"}, "E"},
                    KeySequence{"E_then_flat", {"E", "b"}, {"E", "Eb"}, "Eb"},
                    KeySequence{"new_letter_starts_a_new_key",
                                {"E", "b", "G", "#"},
                                {"E", "Eb", "G", "G#"},
                                "G#"},
                    KeySequence{"other_accidental_swaps", {"D", "#", "b"}, {"D", "D#", "Db"}, "Db"},
                    KeySequence{"accidental_first", {"#", "b", "A"}, {"#", "b", "Ab"}, "Ab"},
                    KeySequence{"accidental_first_may_spell_Cb", {"b", "C"}, {"b", "Cb"}, "Cb"}),
    [](const auto& info) { return std::string(info.param.label); });

// The sharp is blanked and disabled after E. Clicking C brings back the "#" caption but disables
// the flat, and G restores the flat with its "b" caption.
TEST(KeyPad, LettersDisableTheImpossibleAccidentalAndTheNextLetterRestoresIt) {
    ctlKey key;
    key.SetEnabled(true);
    auto* flat = ButtonNamed(key, QStringLiteral("cmdKey7"));
    auto* sharp = ButtonNamed(key, QStringLiteral("cmdKey8"));
    Click(key, QStringLiteral("cmdKey4")); // E
    EXPECT_FALSE(sharp->isEnabled());
    EXPECT_TRUE(sharp->text().isEmpty());
    Click(key, QStringLiteral("cmdKey2")); // C
    EXPECT_TRUE(sharp->isEnabled());
    EXPECT_EQ(sharp->text(), QStringLiteral("#"));
    EXPECT_FALSE(flat->isEnabled());
    Click(key, QStringLiteral("cmdKey6")); // G
    EXPECT_TRUE(flat->isEnabled());
    EXPECT_EQ(flat->text(), QStringLiteral("b"));
}

// A resize to 500 by 500 snaps back to a fixed 1950 by 735 twips, each side converted to pixels
// with rounding. Disabling the pad reaches the letter buttons, while the accidental buttons keep
// their tooltips.
TEST(KeyPad, KeepsItsSizeAndReportsEnabledAsWritten) {
    ctlKey key;
    EXPECT_FALSE(key.Enabled());
    key.resize(500, 500);
    EXPECT_EQ(key.size(), QSize(TwipsToPixelsRounded(1950), TwipsToPixelsRounded(735)));
    key.SetEnabled(false);
    EXPECT_FALSE(ButtonNamed(key, QStringLiteral("cmdKey0"))->isEnabled());
    EXPECT_EQ(ButtonNamed(key, QStringLiteral("cmdKey8"))->toolTip(), QStringLiteral("Sharp"));
}

// --- chord types ------------------------------------------------------------------------------

TEST(ChordTypeSelector, ButtonsCarryTheirCodeCaptionAndTooltip) {
    // Clicking the button for code 10 emits Change once with 10, then MouseUp once, and ExtCode()
    // follows the clicked code. The test also fixes which of cmdExt33 and cmdExt34 is drawn bold.
    ctlChordExt ext;
    QSignalSpy change(&ext, &ctlChordExt::Change);
    QSignalSpy mouseUp(&ext, &ctlChordExt::MouseUp);
    auto* m7 = ButtonNamed(ext, QStringLiteral("cmdExt10"));
    EXPECT_EQ(m7->text(), QStringLiteral("m7"));
    EXPECT_EQ(m7->toolTip(), QStringLiteral("Minor Seven, min7, m7"));
    QTest::mouseClick(m7, Qt::LeftButton);
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toInt(), 10);
    EXPECT_EQ(ext.ExtCode(), 10);
    EXPECT_EQ(mouseUp.count(), 1);
    EXPECT_TRUE(ButtonNamed(ext, QStringLiteral("cmdExt34"))->font().bold());
    EXPECT_FALSE(ButtonNamed(ext, QStringLiteral("cmdExt33"))->font().bold());
}

// Gathers the geometry of the 35 type buttons (codes 0 to 34) plus the clear button, and checks
// every pair once. Neighbours may share a border strip up to 3 pixels wide or tall. An overlap of
// 3 by 20 passes, but 4 by 4 means two buttons sit in one grid cell.
TEST(ChordTypeSelector, ButtonsDoNotOverlapBeyondTheirSharedEdges) {
    ctlChordExt ext;
    QList<QRect> places;
    for (int code = 0; code < 35; ++code) {
        places << ButtonNamed(ext, QStringLiteral("cmdExt%1").arg(code))->geometry();
    }
    places << ButtonNamed(ext, QStringLiteral("cmdClear"))->geometry();
    for (int a = 0; a < places.size(); ++a) {
        for (int b = a + 1; b < places.size(); ++b) {
            const QRect common = places[a].intersected(places[b]);
            EXPECT_TRUE(common.width() <= 3 || common.height() <= 3)
                << "buttons " << a << " and " << b << " share a grid cell";
        }
    }
}

// Change is also connected, so that a stray Change would show up in the recorded order. click()
// triggers the button without any mouse event, yet MouseUp must still follow Clear.
TEST(ChordTypeSelector, ClearReportsClearThenMouseUp) {
    ctlChordExt ext;
    QStringList order;
    QObject::connect(&ext, &ctlChordExt::Clear, [&] { order << QStringLiteral("Clear"); });
    QObject::connect(&ext, &ctlChordExt::MouseUp, [&] { order << QStringLiteral("MouseUp"); });
    QObject::connect(&ext, &ctlChordExt::Change, [&] { order << QStringLiteral("Change"); });
    ButtonNamed(ext, QStringLiteral("cmdClear"))->click();
    EXPECT_EQ(order, (QStringList{QStringLiteral("Clear"), QStringLiteral("MouseUp")}));
}

// --- scale types ------------------------------------------------------------------------------

TEST(ScaleTypeSelector, FillsTheCategoryAndIgnoresBlankButtons) {
    ctlScaleExt ext;
    QSignalSpy change(&ext, &ctlScaleExt::Change);
    // Category 5 fills at least buttons 0 to 8 and leaves button 9 blank. Category 4 fills only
    // button 0, and category 9 leaves even button 0 blank. Each call replaces all captions left by
    // the one before.
    ext.SetSubTypes(5);
    EXPECT_EQ(ButtonNamed(ext, QStringLiteral("cmdExt0"))->text(), QStringLiteral("Arabian"));
    EXPECT_EQ(ButtonNamed(ext, QStringLiteral("cmdExt8"))->text(), QStringLiteral("Overtone"));
    EXPECT_TRUE(ButtonNamed(ext, QStringLiteral("cmdExt9"))->text().isEmpty());

    ext.SetSubTypes(4);
    EXPECT_EQ(ButtonNamed(ext, QStringLiteral("cmdExt0"))->text(),
              QStringLiteral("Leading Whole Tone"));
    for (int i = 1; i < 12; ++i) {
        EXPECT_TRUE(ButtonNamed(ext, QStringLiteral("cmdExt%1").arg(i))->text().isEmpty());
    }
    // A blank button emits nothing. A filled one reports its caption text, not its index, as the
    // Change argument.
    Click(ext, QStringLiteral("cmdExt1"));
    EXPECT_EQ(change.count(), 0);
    Click(ext, QStringLiteral("cmdExt0"));
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toString(), QStringLiteral("Leading Whole Tone"));

    ext.SetSubTypes(9);
    EXPECT_TRUE(ButtonNamed(ext, QStringLiteral("cmdExt0"))->text().isEmpty());
}

// --- position list and variations ---------------------------------------------------------------

TEST(PositionControl, LoadingAListReportsTheFirstEntryTwice) {
    ctlPosition pos;
    QSignalSpy type(&pos, &ctlPosition::OnType);
    // Loading fills cboType (4 chord entries, later replaced by 7 scale entries) and emits OnType
    // twice with index 0 each time. The spy is cleared between stages so that each count covers
    // one call only.
    pos.LoadChordTypes();
    ASSERT_EQ(type.count(), 2);
    EXPECT_EQ(type.at(0).at(0).toInt(), 0);
    EXPECT_EQ(type.at(1).at(0).toInt(), 0);
    auto* list = pos.findChild<QComboBox*>(QStringLiteral("cboType"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), QStringLiteral("Root 5 Bar Chords"));

    type.clear();
    pos.LoadScaleTypes();
    EXPECT_EQ(type.count(), 2);
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(list->itemText(6), QStringLiteral("Japanese Scales"));

    type.clear();
    // SetPosType selects an entry by its text and emits once with its index. An unknown text
    // leaves the selection where it was, at index 5.
    pos.SetPosType(QStringLiteral("Exotic Scales"));
    ASSERT_EQ(type.count(), 1);
    EXPECT_EQ(type.at(0).at(0).toInt(), 5);
    pos.SetPosType(QStringLiteral("No Such Scales"));
    EXPECT_EQ(pos.ListIndex(), 5);
}

TEST(PositionControl, VariationCountEnablesButtonsAndVariationMarksOneBold) {
    ctlPosition pos;
    QSignalSpy variation(&pos, &ctlPosition::OnVariation);
    // Neither setter emits OnVariation. A count of 3 enables cmdF0 to cmdF2 of the seven buttons.
    // Variation 2 bolds cmdF1, so button i stands for variation i + 1, and clicking cmdF2 reports
    // 3.
    pos.SetVariationCount(3);
    pos.SetVariation(2);
    EXPECT_EQ(variation.count(), 0);
    for (int i = 0; i < 7; ++i) {
        auto* button = ButtonNamed(pos, QStringLiteral("cmdF%1").arg(i));
        EXPECT_EQ(button->isEnabled(), i < 3) << i;
        EXPECT_EQ(button->font().bold(), i == 1) << i;
    }
    Click(pos, QStringLiteral("cmdF2"));
    ASSERT_EQ(variation.count(), 1);
    EXPECT_EQ(variation.at(0).at(0).toInt(), 3);
    EXPECT_EQ(pos.Variation(), 3);
    EXPECT_TRUE(ButtonNamed(pos, QStringLiteral("cmdF2"))->font().bold());
    EXPECT_FALSE(ButtonNamed(pos, QStringLiteral("cmdF1"))->font().bold());

    // Variation 0 matches no button, so no button stays bold.
    pos.SetVariation(0);
    EXPECT_FALSE(ButtonNamed(pos, QStringLiteral("cmdF2"))->font().bold());
}

// --- display ----------------------------------------------------------------------------------

TEST(Display, ClearEmptiesTheValuesAndKeepsTheTitles) {
    // Each slot keeps a title and a value separately, and Clear empties only the values.
    ctlDis display;
    display.SetDisplayTitle(1, QStringLiteral("Chord:"));
    display.SetDisplay(1, QStringLiteral("C m7"));
    display.SetDisplay(3, QStringLiteral("C-D#-G-A#"));
    display.Clear();
    EXPECT_EQ(display.DisplayTitle(1), QStringLiteral("Chord:"));
    EXPECT_TRUE(display.Display(1).isEmpty());
    EXPECT_TRUE(display.Display(3).isEmpty());
}

// --- side buttons -----------------------------------------------------------------------------

TEST(SideButtons, ReportTheirIndexThenTheRelease) {
    // cmdNoteMap reports index 1 and cmdStringNums reports index 3, and each Click is followed by
    // its own MouseUp before the next click.
    ctlButtons buttons;
    QStringList order;
    QObject::connect(&buttons, &ctlButtons::Click,
                     [&](int index) { order << QString::number(index); });
    QObject::connect(&buttons, &ctlButtons::MouseUp, [&] { order << QStringLiteral("up"); });
    Click(buttons, QStringLiteral("cmdNoteMap"));
    Click(buttons, QStringLiteral("cmdStringNums"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("1"), QStringLiteral("up"), QStringLiteral("3"),
                                  QStringLiteral("up")}));
}

// --- flat button ------------------------------------------------------------------------------

TEST(FlatButton, GrowsToItsSmallestSizeAndPassesClicksOn) {
    // A new ctlButton has the caption "Command1" and is enabled. A resize below the minimum grows
    // it to 1000 by 330 twips, so 800 by 200 becomes 1000 by 330.
    ctlButton button;
    EXPECT_EQ(button.Caption(), QStringLiteral("Command1"));
    EXPECT_TRUE(button.Enabled());
    button.resize(TwipsToPixelsRounded(800), TwipsToPixelsRounded(200));
    EXPECT_EQ(button.size(), QSize(TwipsToPixelsRounded(1000), TwipsToPixelsRounded(330)));

    button.SetCaption(QStringLiteral("OK"));
    button.show();
    QStringList order;
    QObject::connect(&button, &ctlButton::Click, [&] { order << QStringLiteral("Click"); });
    QObject::connect(&button, &ctlButton::MouseUp, [&](int which, int, float x, float) {
        order << QStringLiteral("MouseUp %1").arg(which);
        EXPECT_GT(x, 0.0F);
    });
    // The click goes to the inner button from Button(). The control relays it as Click, then
    // MouseUp with 1 for the left button and a positive x.
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QStringLiteral("Click"), QStringLiteral("MouseUp 1")}));
    // The inner button overhangs its panel so its border is cut off.
    EXPECT_LT(button.Button()->x(), 0);
}

// A kept bevel must be the very one the style draws: in the button's place, at the screen's
// pixel ratio, and never the bevel of a button of another colour.
TEST(ButtonBevelCache, ColouredButtonsLookAsTheStyleDrawsThem) {
    // A separate style instance, created by the name of the application's current style, draws the
    // reference images. The unique_ptr owns it because QStyleFactory::create hands ownership to
    // its caller.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QApplication::style()->name()));
    ButtonBevelCache cache;
    QPushButton button(QStringLiteral("C#"));
    button.resize(60, 30);
    // Paints one command-button panel with the given style, face colour and pixel ratio. The panel
    // is offset to (5, 7) inside an 80 by 45 image, so a bevel placed at the wrong origin compares
    // unequal. At ratio 2.0 the image holds 160 by 90 pixels but keeps the same logical
    // coordinates.
    auto draw = [&](const QStyle& with, const QColor& face, double pixelRatio) {
        SetButtonFace(&button, face);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = QRect(5, 7, 60, 30);
        QImage image(QSize(80, 45) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // The transparent fill makes pixels outside the bevel identical in every image, so only
        // the bevel decides equality.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        with.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &button);
        return image;
    };
    // At each ratio the first gold draw through the cache must match the style, and the second
    // must too, once the bevel has been kept. Green through the cache must match the style's green
    // and differ from gold, so a bevel kept for gold is never reused for green.
    for (const double pixelRatio : {1.0, 2.0}) {
        const QColor gold(230, 190, 90);
        const QColor green(40, 130, 60);
        const QImage goldByStyle = draw(*style, gold, pixelRatio);
        EXPECT_EQ(draw(cache, gold, pixelRatio), goldByStyle) << pixelRatio;
        EXPECT_EQ(draw(cache, gold, pixelRatio), goldByStyle) << "kept, at " << pixelRatio;
        const QImage greenByCache = draw(cache, green, pixelRatio);
        EXPECT_EQ(greenByCache, draw(*style, green, pixelRatio)) << pixelRatio;
        EXPECT_NE(greenByCache, goldByStyle);
    }
}

} // namespace
} // namespace fretlore
