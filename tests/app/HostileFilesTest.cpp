#include "app/HelpBrowser.h"
#include "app/StartUp.h"
#include "app/TipsFile.h"
#include "common/FileReader.h"
#include "common/qt/QtSettingsStore.h"
#include "midi/InstrumentList.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace fretlore {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// What a data file may be instead of a file: each reader of the window must give nothing at
// once rather than hang, crash or read without end. The test program's time limit cuts short a
// hang.
class HostileDataFile : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string kind = GetParam();
        if (kind == "loop") {
            fs::create_symlink(path_.filename(), path_);
        } else if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
        } else if (kind == "zero") {
            fs::create_symlink("/dev/zero", path_);
        } else if (kind == "big") {
            test::WriteWholeFile(path_, std::string(kPageCap + 1, '\n'));
        }
    }
    TempFolder temp_;
    fs::path path_ = temp_.Path() / "data.txt";
};

TEST_P(HostileDataFile, ReadersOfTheWindowGiveNothing) {
    const fs::file_type kind = fs::symlink_status(path_).type();
    EXPECT_TRUE(GatherTips(path_.string()).empty());
    EXPECT_TRUE(ReadInstrumentList(path_.string()).empty());
    EXPECT_TRUE(ReadHelpFile(QString::fromStdString(path_.string())).isEmpty());
    HelpBrowser page;
    EXPECT_FALSE(page.loadResource(QTextDocument::HtmlResource,
                                   QUrl::fromLocalFile(QString::fromStdString(path_.string())))
                     .isValid());
    // Settings that cannot be read are kept in memory for the run, and the file stays as it is.
    QtSettingsStore settings(QString::fromStdString(path_.string()));
    if (std::string(GetParam()) != "loop") {
        EXPECT_FALSE(settings.Problem().isEmpty());
    }
    settings.SetText("Tune", "3");
    EXPECT_EQ(settings.GetText("Tune", "0"), "3");
    EXPECT_EQ(fs::symlink_status(path_).type(), kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileDataFile, testing::Values("loop", "pipe", "zero", "big"));

// Only a live running copy ends a second start; a lock that cannot be made or read lets the
// program start and says why.
TEST(SingleInstanceLock, ALockThatCannotBeMadeOrReadStillStartsTheProgram) {
    for (const char* junk : {"folder", "rubbish"}) {
        TempFolder folder;
        const fs::path lock = folder.Path() / "fretlore-pro.lock";
        if (std::string(junk) == "folder") {
            fs::create_directory(lock);
            test::WriteWholeFile(lock / "inside", "x");
        } else {
            test::WriteWholeFile(lock, "\x01\x02 not a lock\n");
        }
        SingleInstance instance(QString::fromStdString(folder.Path().string()));
        EXPECT_TRUE(instance.Claim()) << junk;
        if (std::string(junk) == "folder") {
            EXPECT_FALSE(instance.LockProblem().isEmpty());
        }
    }
    // A folder where the lock cannot be made at all.
    SingleInstance nowhere(QStringLiteral("/proc/no-such-folder"));
    EXPECT_TRUE(nowhere.Claim());
    EXPECT_FALSE(nowhere.LockProblem().isEmpty());
}

} // namespace
} // namespace fretlore
