/*
 * Builds the dictionaries the window tests use and the fixture that runs them. In those
 * dictionaries only C m7 in family 0 has voicings, while scales come from the program's own scale
 * dictionary and catalogue. The fixture installs its memory settings and a modal runner for its
 * whole life, and removes both only after the window is gone. Start loads, shows and activates the
 * window the way the program does, then waits for its first device.
 */
#include "MainWindowFixture.h"

#include "dictionary/ScaleCatalogue.h"
#include "dictionary/clsScaleDictionary.h"
#include "midi/qt/ctlMIDI.h"

#include <QWidget>
#include <string>
#include <utility>

namespace fretlore::test {

CalculatorDictionaries WindowTestDictionaries() {
    CalculatorDictionaries dictionaries;
    // Returns a count followed by the voicings, "2|first|second", for family 0, key 0, type 10,
    // and an empty string for every other chord.
    dictionaries.chordCode = [](std::uint8_t family, std::uint8_t key,
                                std::uint8_t type) -> std::string {
        if (family == 0 && key == 0 && type == 10) {
            return std::string("2|") + kCm7First + "|" + kCm7Second;
        }
        return {};
    };
    dictionaries.scaleCode = [](std::string_view scale, std::string_view notes, int& count) {
        clsScaleDictionary dictionary;
        return dictionary.ScaleCode(scale, notes, count);
    };
    dictionaries.scaleRow = [](std::string_view name) { return ScaleRowByName(name); };
    return dictionaries;
}

MainWindowTest::MainWindowTest() {
    InstallSettings(&settings_);
    // Records each modal window's object name, such as frmTips, then closes it at once, so tests
    // can see which dialogs opened without blocking.
    InstallModalRunner([this](QDialog& dialog) {
        modalWindows_ << dialog.objectName();
        dialog.close();
        return dialog.result();
    });
}

MainWindowTest::~MainWindowTest() {
    // The window goes first, while the runner and settings it may still use are installed.
    window_.reset();
    InstallModalRunner({});
    InstallSettings(nullptr);
}

frmMain& MainWindowTest::Start() {
    return Start(WindowTestDictionaries());
}

frmMain& MainWindowTest::Start(CalculatorDictionaries dictionaries) {
    window_ = std::make_unique<frmMain>(std::move(dictionaries));
    window_->Controller().SetOwnMidiDevices(false);
    window_->Load();
    window_->show();
    window_->FirstActivation();
    // The first device opens in the background once the window shows; tests go on from there.
    window_->Player()->WaitForDevice();
    return *window_;
}

ScopedInstall MainWindowTest::SettingsFile(SettingsStore& store) {
    return ScopedInstall([&store] { InstallSettings(&store); },
                         [this] {
                             window_.reset();
                             InstallSettings(&settings_);
                         });
}

QPushButton* MainWindowTest::Button(const QString& path) const {
    QObject* at = window_.get();
    for (const QString& name : path.split(QLatin1Char('/'))) {
        // findChild searches all descendants, and once a name is not found the pointer stays null,
        // so a bad path gives nullptr rather than a crash.
        at = at == nullptr ? nullptr : at->findChild<QObject*>(name);
    }
    return qobject_cast<QPushButton*>(at);
}

void MainWindowTest::Click(const QString& path) {
    QPushButton* button = Button(path);
    // A failed ASSERT here returns only from Click, not from the calling test.
    ASSERT_NE(button, nullptr) << path.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowTest::Choose(QMenu* menu, const QString& text) {
    QAction* item = Item(menu, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    item->trigger();
}

// Searches depth first and returns the first action whose text matches exactly, including any &
// mnemonic, as in "&Tip Of The Day...".
QAction* MainWindowTest::Item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = Item(action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

} // namespace fretlore::test
