#include "MainWindowFixture.h"
#include "app/TranslationLoader.h"
#include "common/CoreMessages.h"
#include "common/qt/TranslatedCoreMessage.h"

#include <QLabel>

// The window in the guitarist's language: a tiny German translation, built with the tests, stands
// in for one installed with the program.
namespace fretlore::test {
namespace {

const QString kTestTranslations = QStringLiteral(FRETLORE_TEST_TRANSLATIONS);

class GermanWindowTest : public MainWindowTest {
protected:
    TranslationLoader german_{QLocale(QLocale::German, QLocale::Germany), kTestTranslations};
};

QString LabelText(const frmMain& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label == nullptr ? QStringLiteral("(no %1)").arg(QLatin1String(name)) : label->text();
}

TEST_F(GermanWindowTest, CaptionsAndTheCoresPromptAreTranslated) {
    ASSERT_TRUE(german_.HasOwnTranslation());
    const frmMain& window = Start();
    const auto* enter = window.findChild<QPushButton*>(QStringLiteral("cmdEnter"));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->text(), QStringLiteral("Griff eingeben"));
    EXPECT_EQ(LabelText(window, "lblMode"), QStringLiteral("Akkordlexikon"));
    // The read-out's prompt comes from the calculator, in English, and is shown translated.
    EXPECT_EQ(LabelText(window, "Display3"), QStringLiteral("Tonart wählen ..."));
    // A text the translation does not hold stays English.
    EXPECT_EQ(LabelText(window, "lblChart").section(QLatin1Char(' '), 0, 0),
              QStringLiteral("Chart:"));
}

TEST_F(GermanWindowTest, ACoreMessageKeepsTheNameItWasGiven) {
    // Names with characters that mean something in a pattern come through as they were typed.
    for (const std::string name : {"Blues", "A (b) $1 + .*", "50%1 off", ""}) {
        const std::string english = FillIn(kChartExistsMessage, {name});
        EXPECT_EQ(
            TranslatedCoreText(english),
            QStringLiteral("Die Tabelle „%1“ gibt es schon!").arg(QString::fromStdString(name)))
            << name;
    }
    // Messages the translation does not hold, and text that only looks like one, pass unchanged.
    for (const std::string& untouched :
         {std::string("Too many characters!"), std::string("The chart \"x\" already exists!?"),
          std::string("C m7")}) {
        EXPECT_EQ(TranslatedCoreMessage(untouched), untouched);
    }
}

TEST(TranslationLoaderTest, ALocaleWithoutATranslationKeepsEnglish) {
    const TranslationLoader french(QLocale(QLocale::French), kTestTranslations);
    EXPECT_FALSE(french.HasOwnTranslation());
    EXPECT_EQ(TranslatedCoreText("Select a key..."), QStringLiteral("Select a key..."));
}

} // namespace
} // namespace fretlore::test
