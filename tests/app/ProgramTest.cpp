#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

// The real program, started as a user would start it, in a home folder of its own.
class Program {
public:
    explicit Program(const TempFolder& home) {
        const QString root = QString::fromStdString(home.Path().string());
        QDir(root).mkpath(QStringLiteral("run"));
        QFile::setPermissions(root + QStringLiteral("/run"), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("FRETLORE_DATA_DIR"));
        process_.setProcessEnvironment(env);
        runFolder_ = root + QStringLiteral("/run");
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Replaces one variable of the program's environment before it starts.
    void SetEnvironment(const QString& name, const QString& value) {
        QProcessEnvironment env = process_.processEnvironment();
        env.insert(name, value);
        process_.setProcessEnvironment(env);
    }
    void Start(const QStringList& arguments = {}) {
        process_.start(QStringLiteral(FRETLORE_PROGRAM), arguments);
        ASSERT_TRUE(process_.waitForStarted(10000));
    }
    bool Listening() const {
        return QFile::exists(runFolder_ + QStringLiteral("/fretlore-pro.socket"));
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    QString runFolder_;
};

TEST(Program, ASecondStartEndsAtOnceAndLeavesTheFirstRunning) {
    TempFolder home;
    Program first(home);
    first.Start();
    QTRY_VERIFY_WITH_TIMEOUT(first.Listening(), 20000);

    Program second(home);
    second.Start();
    ASSERT_TRUE(second.Process().waitForFinished(20000));
    EXPECT_EQ(second.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process().exitCode(), 0);
    EXPECT_EQ(first.Process().state(), QProcess::Running);

    // The first start writes its settings (the start counter and the tuning default) once its
    // window is painted, which a busy machine may not have done by the time the second ends.
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(home.Path() / "config"), 20000);
}

// Neither settings nor charts nor the instrument list can be written: the program still comes
// up, answers a second start and keeps running.
TEST(Program, StartsAndRunsWhenItsFoldersCannotBeWritten) {
    TempFolder home;
    const QString blocker = QString::fromStdString((home.Path() / "blocker").string());
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Program program(home);
    program.SetEnvironment(QStringLiteral("XDG_CONFIG_HOME"), blocker + QStringLiteral("/config"));
    program.SetEnvironment(QStringLiteral("XDG_DATA_HOME"), blocker + QStringLiteral("/data"));
    program.Start();
    QTRY_VERIFY_WITH_TIMEOUT(program.Listening(), 20000);
    Program second(home);
    second.Start();
    ASSERT_TRUE(second.Process().waitForFinished(20000));
    EXPECT_EQ(second.Process().exitCode(), 0);
    QTest::qWait(500);
    EXPECT_EQ(program.Process().state(), QProcess::Running);
}

// A settings file of nonsense: the program starts on the defaults and writes sound values back.
TEST(Program, StartsOnTheDefaultsFromAGarbageSettingsFile) {
    TempFolder home;
    const std::filesystem::path ini = home.Path() / "config" / "Fretlore Pro" / "Fretlore Pro.ini";
    std::filesystem::create_directories(ini.parent_path());
    WriteWholeFile(ini, "[Settings]\nTune=99\nLastSound=-4\nTabWinDock=x\n\x01\xff\x02[[[=\n");
    Program program(home);
    program.Start();
    QTRY_VERIFY_WITH_TIMEOUT(program.Listening(), 20000);
    QTest::qWait(500);
    EXPECT_EQ(program.Process().state(), QProcess::Running);
    QTRY_VERIFY_WITH_TIMEOUT(ReadWholeFile(ini).find("Tune=3") != std::string::npos, 20000);
}

} // namespace
} // namespace fretlore::test
