/*
 * Checks through Qt's accessibility interfaces that the main window's controls carry names a
 * screen reader can speak, and that the fretboard's description follows what is shown. Both tests
 * start the window through the MainWindowTest fixture and drive it with its Click and Choose
 * helpers.
 */
#include "MainWindowFixture.h"
#include "neck/qt/ctlNeck.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

// A screen reader names every control of the main window and reads what the fretboard shows.
namespace fretlore::test {
namespace {

// A widget with no accessible interface answers an empty name, so the test below counts it as
// nameless.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// Reads the neck's Description rather than its Name: the name stays "Fretboard" while the
// description changes with each chord or scale.
QString Description(frmMain& window) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.Neck());
    return face == nullptr ? QString() : face->text(QAccessible::Description);
}

TEST_F(MainWindowTest, EveryControlHasANameForScreenReaders) {
    frmMain& window = Start();
    QStringList nameless;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Only buttons, combo boxes, scroll bars, list widgets and the neck count as controls;
        // labels and plain containers are not checked.
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr ||
                             qobject_cast<QScrollBar*>(widget) != nullptr ||
                             qobject_cast<QListWidget*>(widget) != nullptr ||
                             widget == window.Neck();
        // lstMatches is checked even while it is hidden; lstDevices is left out of the check
        // below.
        const bool shown =
            widget->isVisibleTo(&window) || widget->objectName() == QStringLiteral("lstMatches");
        if (control && shown && widget->objectName() != QStringLiteral("lstDevices") &&
            AccessibleName(widget).trimmed().isEmpty()) {
            nameless << widget->objectName();
        }
    }
    // Joining the names into one string makes a failure print every nameless object name at once.
    EXPECT_EQ(nameless.join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(AccessibleName(window.Neck()), QStringLiteral("Fretboard"));
}

TEST_F(MainWindowTest, TheFretboardTellsWhatItShows) {
    frmMain& window = Start();
    EXPECT_EQ(Description(window), QStringLiteral("Empty fretboard"));
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt10"));
    // x35343
    EXPECT_EQ(Description(window),
              QStringLiteral("C m7, open, variation 1 of 2: string 6 muted, string 5 fret 3 "
                             "finger 1 C (root), string 4 fret 5 finger 3 G, string 3 fret 3 "
                             "finger 1 Bb, string 2 fret 4 finger 2 Eb, string 1 fret 3 finger "
                             "1 G"));
    // F1 moves to the second of the two C m7 variations.
    Click(QStringLiteral("Pos/cmdF1"));
    // 8-10-8-8-8-8 under a barre at the eighth fret
    EXPECT_EQ(Description(window),
              QStringLiteral("C m7, open, variation 2 of 2: string 6 fret 8 finger 1 C (root), "
                             "string 5 fret 10 finger 3 G, string 4 fret 8 finger 1 Bb, string 3 "
                             "fret 8 finger 1 Eb, string 2 fret 8 finger 1 G, string 1 fret 8 "
                             "finger 1 C (root); barre at fret 8 from string 6 to string 1"));

    Choose(window.HiddenMenu(), QStringLiteral("Scale Dictionary"));
    // Switching to the scale dictionary clears the fretboard but keeps the chosen key.
    EXPECT_EQ(Description(window), QStringLiteral("Empty fretboard"));
    Click(QStringLiteral("ScaleExt/cmdExt0")); // C Major: the key stayed
    // Only the start is pinned, so the number of positions can change without failing the test.
    EXPECT_TRUE(Description(window).startsWith(QStringLiteral("C Major scale, position 1 of ")))
        << Description(window).toStdString();
    EXPECT_TRUE(Description(window).contains(QStringLiteral("C (root)")));
}

} // namespace
} // namespace fretlore::test
