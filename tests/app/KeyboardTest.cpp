/*
 * Checks the keyboard in two layers. A table of cases runs single key presses through WindowKeyOf
 * and compares each result with the window key it should give. Window tests then type at the neck
 * and read back the controller, the display lines, the board codes and the MIDI notes sent. These
 * use PlaybackTest's started window and recording device, so each one calls Start before typing.
 */
#include "PlaybackFixture.h"
#include "app/FocusRing.h"
#include "app/WindowKeys.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "neck/qt/ctlNeck.h"

#include <QApplication>
#include <QComboBox>

namespace fretlore::test {
namespace {

// --- the key map --------------------------------------------------------------------------

struct KeyCase {
    // Names the case in test output; the instantiation below also turns it into the test's name.
    const char* label;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    // Whether a letter came just before this key: the cases show it turns a small b from the note
    // B into a flat, while a capital B stays B.
    bool letterEntered;
    // An empty {} stands for a key the map leaves alone, as with H, 8 and Ctrl+C.
    WindowKey expected;
};

// gtest prints the parameter through this when a case fails, so a failure shows the label rather
// than the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.label;
}

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, TurnsAKeyIntoWhatItAsksFor) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(WindowKeyOf(c.key, QString::fromUtf8(c.text), c.modifiers, c.letterEntered),
              c.expected);
}

using Kind = WindowKey::Kind;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// The keypad numbers read off these cases are B 1, C 2, G 6, flat 7 and sharp 8; the lambda names
// each test after its label, as in Keys/KeyMap.TurnsAKeyIntoWhatItAsksFor/small_g.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    testing::Values(
        KeyCase{"capital_C", Qt::Key_C, "C", Qt::ShiftModifier, false, {Kind::KeyPad, 2}},
        KeyCase{"small_g", Qt::Key_G, "g", kNone, true, {Kind::KeyPad, 6}},
        KeyCase{"b_first_is_B", Qt::Key_B, "b", kNone, false, {Kind::KeyPad, 1}},
        KeyCase{"b_after_a_letter_is_flat", Qt::Key_B, "b", kNone, true, {Kind::KeyPad, 7}},
        KeyCase{"capital_B_is_B", Qt::Key_B, "B", Qt::ShiftModifier, true, {Kind::KeyPad, 1}},
        KeyCase{"sharp", Qt::Key_NumberSign, "#", Qt::ShiftModifier, true, {Kind::KeyPad, 8}},
        KeyCase{"no_key_H", Qt::Key_H, "h", kNone, false, {}},
        KeyCase{"variation_3", Qt::Key_3, "3", kNone, false, {Kind::Variation, 3}},
        KeyCase{"no_variation_8", Qt::Key_8, "8", kNone, false, {}},
        KeyCase{"down", Qt::Key_Down, "", kNone, false, {Kind::NextType, 0}},
        KeyCase{"left", Qt::Key_Left, "", kNone, false, {Kind::PreviousType, 0}},
        KeyCase{"page_down", Qt::Key_PageDown, "", kNone, false, {Kind::NextFamily, 0}},
        KeyCase{"space", Qt::Key_Space, " ", kNone, false, {Kind::Play, 0}},
        KeyCase{"escape", Qt::Key_Escape, "\x1b", kNone, false, {Kind::Stop, 0}},
        KeyCase{"ctrl_c_is_left_alone", Qt::Key_C, "c", Qt::ControlModifier, false, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- at the window --------------------------------------------------------------------------

class KeyboardTest : public PlaybackTest {
protected:
    // Both helpers send keys to the neck widget, so they reach the window through whatever that
    // widget does with them.
    void Type(const QString& keys) { QTest::keyClicks(window_->Neck(), keys); }
    void Press(Qt::Key key) { QTest::keyClick(window_->Neck(), key); }
    QString Line(int line) const {
        return window_->findChild<ctlDis*>(QStringLiteral("Display"))->Display(line);
    }
};

TEST_F(KeyboardTest, AChordIsChosenAndPlayedFromTheKeyboard) {
    Start();
    // The E names the key, then the b after a letter is read as a flat, giving Eb rather than E
    // followed by B.
    Type(QStringLiteral("Eb"));
    EXPECT_EQ(window_->Controller().CurrentKey(), QStringLiteral("Eb"));
    Type(QStringLiteral("c#")); // C takes no flat but a sharp
    EXPECT_EQ(window_->Controller().CurrentKey(), QStringLiteral("C#"));
    Type(QStringLiteral("C"));
    Press(Qt::Key_Down); // the first chord type
    EXPECT_EQ(Line(1), QStringLiteral("C Major"));
    Press(Qt::Key_Up); // round to the last
    // Up from the first type wraps round to the last, whose extension code is 34.
    EXPECT_EQ(window_->findChild<ctlChordExt*>()->ExtCode(), 34);

    Click(QStringLiteral("ChordExt/cmdExt10"));
    // The digit picks the second voicing of C m7, which the fixture's dictionaries give as
    // kCm7Second.
    Type(QStringLiteral("2"));
    EXPECT_EQ(window_->Neck()->Board().ChordCode(), kCm7Second);
    Type(QStringLiteral("7")); // C m7 has two voicings: nothing happens
    EXPECT_EQ(window_->Neck()->Board().ChordCode(), kCm7Second);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(window_->findChild<QComboBox*>(QStringLiteral("cboType"))->currentIndex(), 1);
    // Back in family 0, the first voicing shows again rather than the second one chosen before.
    Press(Qt::Key_PageUp);
    EXPECT_EQ(window_->Neck()->Board().ChordCode(), kCm7First);

    // Clears what earlier steps sent, so only the notes of the Space press are counted.
    midi_.ClearMessages();
    Press(Qt::Key_Space);
    // These are the five notes of the first voicing, x-3-5-3-4-3, also seen as the board's MIDI
    // code 48~55~58~63~67.
    EXPECT_EQ(Distinct(NotesPlayed()), (std::vector<int>{48, 55, 58, 63, 67}));
    ExpectReady();
}

TEST_F(KeyboardTest, ScalesAndTheirPositionsFollowTheArrowsAndDigits) {
    Start();
    Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
    Type(QStringLiteral("A"));
    // Right has no case in the key table; in scale mode it steps through the scale types, so two
    // presses go from A Major to A Harmonic Major.
    Press(Qt::Key_Right);
    EXPECT_EQ(Line(1), QStringLiteral("A Major"));
    Press(Qt::Key_Right);
    EXPECT_EQ(Line(1), QStringLiteral("A Harmonic Major"));
    Type(QStringLiteral("3"));
    EXPECT_EQ(window_->findChild<ctlPosition*>()->Variation(), 3);
}

// Tab walks the controls, and a ring stands around the one that has the keyboard.
TEST_F(KeyboardTest, TabReachesTheTitleButtonsUnderAVisibleRing) {
    Start();
    // Keyboard focus and Tab only work in the active window, so the test waits for activation
    // before it moves focus.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto* ring = window_->findChild<FocusRing*>();
    ASSERT_NE(ring, nullptr);
    // Focus given with the mouse reason must leave the ring hidden; only keyboard focus is marked.
    window_->Neck()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(ring->isVisible()); // a click's focus is not marked

    QStringList reached;
    // The limit of 80 presses keeps the loop from running forever if the tab order never reaches
    // cmdExit; the loop stops as soon as cmdExit is reached.
    for (int step = 0; step < 80 && !reached.contains(QStringLiteral("cmdExit")); ++step) {
        // Tab goes to whichever widget has focus now, since each press moves the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        reached << focused->objectName();
        ASSERT_EQ(ring->Target(), focused);
        EXPECT_TRUE(ring->isVisible());
        // The ring and the control have different parents, so both rectangles are mapped into the
        // window's coordinates before they are compared.
        const QRect around(ring->mapTo(window_.get(), QPoint(0, 0)), ring->size());
        const QRect control(focused->mapTo(window_.get(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(around.contains(control)) << focused->objectName().toStdString();
        EXPECT_GT(around.width(), control.width());
    }
    for (const char* name : {"cmdOptions", "cmdHelp", "cmdMin", "cmdExit", "cmdAdd", "cmdKey0",
                             "cboType", "cmdExt10"}) {
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    }
    // The device list and the picture holder must be left out of the tab order.
    EXPECT_FALSE(reached.contains(QStringLiteral("lstDevices")));
    EXPECT_FALSE(reached.contains(QStringLiteral("picHolder")));
}

} // namespace
} // namespace fretlore::test
