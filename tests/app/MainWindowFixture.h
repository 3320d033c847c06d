#pragma once

#include "ScopedInstall.h"
#include "app/MainController.h"
#include "app/ModalRunner.h"
#include "app/frmMain.h"
#include "common/SettingsStore.h"
#include "midi/RecordingBackend.h"
#include "support/ScopedMidiDevices.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace fretlore::test {

// C minor seven in two voicings, the first x-3-5-3-4-3; every other chord has none, so the
// window's wiring is seen apart from the chord dictionary's data.
inline constexpr const char* kCm7First = "0,6,3,1,5,3,3,1,4,2,3,1";
inline constexpr const char* kCm7Second = "8,1,10,3,8,1,8,1,8,1,8,1;8,6,1";

CalculatorDictionaries WindowTestDictionaries();

// A main window on fresh settings, a fresh program folder, a scripted prompter, a recording
// MIDI device and modal windows that close at once unless a test scripts them.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Loads and shows the window as the program does, with its first activation.
    frmMain& Start();
    frmMain& Start(CalculatorDictionaries dictionaries);
    // A button by its object names from the window down: "ChordExt/cmdExt10".
    QPushButton* Button(const QString& path) const;
    void Click(const QString& path);
    QAction* Item(QMenu* menu, const QString& text);
    void Choose(QMenu* menu, const QString& text);
    // Keeps the window's settings in `store` for one scope; on the way out the window goes
    // before the store it writes to, and the fixture's own store comes back.
    ScopedInstall SettingsFile(SettingsStore& store);

    MemorySettingsStore settings_;
    ScopedDataDir dataDir_;
    // The window's only MIDI device: it keeps every message the window sends.
    RecordingBackend midi_;
    ScopedMidiDevices midiDevices_{&midi_, nullptr};
    ScriptedPrompter prompter_;
    QStringList modalWindows_;
    std::unique_ptr<frmMain> window_;
};

} // namespace fretlore::test
