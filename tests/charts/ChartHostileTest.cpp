/*
 * Runs the command-line tool against chart files and folders that cannot be used normally: a link
 * to itself, a named pipe, a link to a device, a file past the size cap, a data folder that is
 * missing or cannot be searched, an instrument list behind a broken or looping link, the standard
 * output as the PDF target, and a full disk. Each run goes through RunCli, which gives back the
 * exit status and the captured output and error text. What a run did to files is judged from
 * folder snapshots or file bytes taken before and after. Exit status 1 marks a refusal or a
 * failure.
 */
#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "common/FileReader.h"
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fretlore::cli {
namespace {

namespace fs = std::filesystem;

// What the data folder holds: every name with its size, so a run that writes anything shows.
std::map<std::string, std::uintmax_t> FolderPicture(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> picture;
    for (auto entry = fs::recursive_directory_iterator(folder);
         entry != fs::recursive_directory_iterator(); ++entry) {
        std::error_code ignored;
        // Entries that are links or not regular files record 0, and size errors are ignored, so
        // the looping link and the pipe still get an entry without ending the walk.
        const std::uintmax_t size =
            entry->is_regular_file(ignored) && !entry->is_symlink() ? entry->file_size(ignored) : 0;
        picture[entry->path().string()] = size;
    }
    return picture;
}

int LineCount(const std::string& text) {
    // Counting '\n' makes a message ended by one newline count as one line.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct HostileChart {
    const char* name;
    const char* reason; // a word of the one-line error
};

class HostileChartCli : public testing::TestWithParam<HostileChart> {
protected:
    void SetUp() override {
        ASSERT_TRUE(charts::EnsureChartFolder());
        const fs::path folder = charts::ChartFolder();
        // The link names itself, so resolving it fails with too many levels of links.
        fs::create_symlink("Loop.cht", folder / "Loop.cht");
        // A named pipe: opening it to read waits for a writer, so a reader that opens it hangs.
        ASSERT_EQ(::mkfifo((folder / "Pipe.cht").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", folder / "Zero.cht");
        // "DESC:" plus kChartFileCap bytes leaves the file larger than the cap by the length of
        // the prefix.
        std::ofstream(folder / "Big.cht") << "DESC:" << std::string(fretlore::kChartFileCap, 'x');
    }
    // Built before SetUp runs, so the hostile files go into this scoped data folder.
    test::ScopedDataDir data_;
};

// Each case ends at once with one line saying why and writes nothing; the test program's
// time limit cuts short any hang.
TEST_P(HostileChartCli, ShowAndPdfRefuseWithOneLineAndWriteNothing) {
    // The snapshot is taken before both runs, and the PDF target lies inside the data folder, so a
    // sheet left behind would show as a difference.
    const auto before = FolderPicture(data_.Path());
    const CliRun show = RunCli({"chart", "show", GetParam().name});
    EXPECT_EQ(show.status, 1);
    EXPECT_EQ(show.out, "");
    EXPECT_EQ(LineCount(show.err), 1) << show.err;
    EXPECT_NE(show.err.find(GetParam().reason), std::string::npos) << show.err;
    const std::string pdf = (data_.Path() / "sheet.pdf").string();
    const CliRun print = RunCli({"chart", "pdf", GetParam().name, pdf});
    EXPECT_EQ(print.status, 1);
    EXPECT_EQ(LineCount(print.err), 1) << print.err;
    EXPECT_EQ(FolderPicture(data_.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileChartCli,
                         testing::Values(HostileChart{"Loop", "loop"},
                                         HostileChart{"Pipe", "not a regular file"},
                                         HostileChart{"Zero", "not a regular file"},
                                         HostileChart{"Big", "too large"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileChartCli, ListingNamesThemAndTheReadersGiveNothing) {
    const CliRun list = RunCli({"chart", "list"});
    EXPECT_EQ(list.status, 0);
    // Listing exits 0 and names every ".cht" entry in sorted order, hostile ones included.
    EXPECT_EQ(list.out, "Big\nLoop\nPipe\nZero\n");
    for (const char* name : {"Loop", "Pipe", "Zero", "Big"}) {
        std::error_code error;
        // Each read gives no chart and fills in the error out-parameter.
        EXPECT_FALSE(charts::ReadChartFile(charts::ChartFileOf(name), &error)) << name;
        EXPECT_TRUE(error) << name;
    }
}

TEST(CliChartFolder, ReadingCommandsCreateNoFolder) {
    test::TempFolder temp;
    // The misspelt data folder does not exist and is never made by the test.
    const fs::path mistyped = temp.Path() / "Fretlroe";
    ::setenv("FRETLORE_DATA_DIR", mistyped.c_str(), 1);
    EXPECT_EQ(RunCli({"chart", "list"}).status, 0);
    // Showing a chart from a folder that is not there exits with 2, not with the 1 used for a
    // refused chart.
    EXPECT_EQ(RunCli({"chart", "show", "Prog_Hotel"}).status, 2);
    ::unsetenv("FRETLORE_DATA_DIR");
    EXPECT_FALSE(fs::exists(mistyped));
}

TEST(CliChartFolder, AnUnsearchableChartFolderListsNothing) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser searches every folder";
    }
    test::ScopedDataDir data;
    ASSERT_TRUE(charts::EnsureChartFolder());
    test::WriteWholeFile(charts::ChartFolder() + "Blues.cht", "");
    // With every permission removed, the chart folder cannot be searched.
    fs::permissions(charts::ChartFolder(), fs::perms::none);
    const CliRun list = RunCli({"chart", "list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "");
}

TEST(CliChartInit, AnInstrumentListThatCannotBeWrittenOrReadFailsTheRun) {
    {
        // The list's name leads into a folder that is not there: the write fails.
        test::ScopedDataDir data;
        // The link leads into a folder that does not exist, so writing the list through it fails,
        // yet the chart that init makes is already in place.
        fs::create_symlink("gone/genmidi.txt", data.Path() / "genmidi.txt");
        const CliRun init = RunCli({"chart", "init"});
        EXPECT_EQ(init.status, 1);
        EXPECT_NE(init.err.find("genmidi.txt"), std::string::npos) << init.err;
        EXPECT_TRUE(fs::exists(data.Path() / "Charts" / "Prog_Hotel.cht"));
    }
    {
        test::ScopedDataDir data;
        // A list that links to itself gives one line of error text naming the loop, and the link
        // stays a link and is not replaced by a file.
        fs::create_symlink("genmidi.txt", data.Path() / "genmidi.txt");
        const CliRun init = RunCli({"chart", "init"});
        EXPECT_EQ(init.status, 1);
        EXPECT_EQ(LineCount(init.err), 1) << init.err;
        EXPECT_NE(init.err.find("loop"), std::string::npos) << init.err;
        EXPECT_TRUE(fs::is_symlink(data.Path() / "genmidi.txt"));
    }
}

// "-" sends the sheet to the standard output, and the report goes to the errors instead.
TEST(CliChartPdf, DashIsTheStandardOutput) {
    test::ScopedDataDir data;
    ASSERT_EQ(RunCli({"chart", "init"}).status, 0);
    const fs::path captured = data.Path() / "captured";
    // The process's own standard output is pointed at a file for the run and restored afterwards,
    // so the PDF bytes can be checked in captured while run.out stays empty.
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    const CliRun run = RunCli({"chart", "pdf", "Prog_Hotel", "-"});
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The report goes to the error stream, with "-" as the target name.
    EXPECT_EQ(run.err, "wrote -: Prog_Hotel Chart [8 Items], 1 page\n");
    EXPECT_EQ(test::ReadWholeFile(captured).substr(0, 5), "%PDF-");
    // No file literally named "-" appears in the working folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / "-"));
}

// A small file system the test mounts and fills, as a full disk. Only the superuser may mount
// one; others skip the test.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small file system needs the superuser";
        }
        disk_ = temp_.Path() / "disk";
        fs::create_directory(disk_);
        // A 4 MB tmpfs is small enough to fill within the test.
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=4m") != 0) {
            GTEST_SKIP() << "no small file system could be mounted here";
        }
        mounted_ = true;
        ::setenv("FRETLORE_DATA_DIR", disk_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("FRETLORE_DATA_DIR");
        if (mounted_) {
            ::umount2(disk_.c_str(), MNT_DETACH);
        }
    }
    // Takes every block that is left.
    void Fill() {
        std::ofstream filler(disk_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Writing stops at the first block that fails, which leaves the file system full.
        while (filler.write(block.data(), block.size())) {
        }
    }
    test::TempFolder temp_;
    fs::path disk_;
    bool mounted_ = false;
};

TEST_F(FullDisk, EveryOutputFailsAndLeavesTheOldFiles) {
    // init runs and the old outputs are written before the disk is filled, so they exist to be
    // kept.
    ASSERT_EQ(RunCli({"chart", "init"}).status, 0);
    const std::string chart = charts::ChartFileOf("Prog_Hotel");
    const std::string oldChart = test::ReadWholeFile(chart);
    for (const char* file : {"old.pdf", "old.png", "old.wav"}) {
        test::WriteWholeFile(disk_ / file, std::string("the old ") + file);
    }
    Fill();
    const std::vector<std::vector<std::string>> runs = {
        {"chart", "pdf", "Prog_House", (disk_ / "old.pdf").string()},
        {"render", "chord", "C", "Major", "--png", (disk_ / "old.png").string()},
        {"play", "notes", "48~52~55", "--strum", "5", "--wav", (disk_ / "old.wav").string()},
    };
    // Each command writes a different kind of output. Each must exit with 1 and name the full
    // disk, and the file it was asked to replace must keep its old bytes.
    for (const auto& args : runs) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    }
    for (const char* file : {"old.pdf", "old.png", "old.wav"}) {
        EXPECT_EQ(test::ReadWholeFile(disk_ / file), std::string("the old ") + file);
    }
    // On the full disk the addition returns an error (true), and the chart keeps its bytes.
    EXPECT_TRUE(charts::AppendItemLine(chart, {"Chord: C Major (1)", "0,6"}));
    EXPECT_EQ(test::ReadWholeFile(chart), oldChart);
    // No pending ".saving" file is left anywhere on the disk.
    for (const auto& entry : fs::recursive_directory_iterator(disk_)) {
        EXPECT_FALSE(entry.path().string().ends_with(".saving")) << entry.path();
    }
}

} // namespace
} // namespace fretlore::cli
