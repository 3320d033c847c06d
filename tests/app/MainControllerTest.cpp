#include "app/MainController.h"

#include "MainWindowFixture.h"

#include <QStringList>

namespace fretlore::test {
namespace {

// The controller needs no window: selections reach the calculator and its answers come back as
// signals, in the order the calculator gives them.
TEST_F(MainWindowTest, ControllerAnswersSelectionsWithSignalsAndNoWindow) {
    MainController controller(WindowTestDictionaries());
    EXPECT_FALSE(controller.Mode().has_value());
    QStringList heard;
    QObject::connect(&controller, &MainController::ModeChanged, [&](WindowMode mode) {
        heard << QStringLiteral("mode %1").arg(static_cast<int>(mode));
    });
    QObject::connect(&controller, &MainController::ChordChosen,
                     [&](const QString& code) { heard << QStringLiteral("chord ") + code; });
    QObject::connect(&controller, &MainController::VariationsChanged, [&](int count, int at) {
        heard << QStringLiteral("variations %1 %2").arg(count).arg(at);
    });
    QString firstLine;
    QObject::connect(&controller, &MainController::DisplayChanged,
                     [&](const QString& line) { firstLine = line; });

    controller.Start();
    controller.SetMode(WindowMode::ChordDictionary);
    controller.ChooseKey(QStringLiteral("C"));
    controller.ChooseChordType(10);
    EXPECT_EQ(firstLine, QStringLiteral("C m7"));
    EXPECT_EQ(controller.CurrentKey(), QStringLiteral("C"));
    EXPECT_EQ(heard.join(QStringLiteral(" | ")).toStdString(),
              std::string("variations 0 0 | mode 0 | variations 2 1 | chord ") + kCm7First +
                  "$C$C-Eb-G-Bb");

    // The note map names its notes, then stars them, until the next new variation.
    QList<bool> named;
    for (int press = 0; press < 2; ++press) {
        named << controller.NextNoteMap()->withNames;
    }
    controller.ChooseVariation(2);
    named << controller.NextNoteMap()->withNames;
    EXPECT_EQ(named, (QList<bool>{true, false, true}));

    // A new mode starts without a key; the chord generator draws no note map.
    controller.SetMode(WindowMode::ChordGenerator);
    EXPECT_TRUE(controller.CurrentKey().isEmpty());
    EXPECT_EQ(controller.Mode(), WindowMode::ChordGenerator);
    EXPECT_FALSE(controller.NextNoteMap().has_value());
}

} // namespace
} // namespace fretlore::test
