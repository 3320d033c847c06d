/*
 * Tests the file layer: ReadRegularFile and KindOfPath on links, pipes, devices, folders and
 * oversize files; ListFolder; and ReplaceFileAtomically, which writes to a temporary name ending
 * in kPendingSuffix and then renames it. Two DiskFileSink subclasses are passed into the writer:
 * FaultySink makes one chosen step return an I/O error, and PlantingSink puts a symlink at a
 * temporary name just before it is opened. After writes, the folder is checked for leftover
 * temporaries. mkfifo, geteuid and dup2 tie these tests to POSIX systems.
 */
#include "common/FileReader.h"
#include "common/FileReplace.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fretlore {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

// The superuser passes permission checks, so the unsearchable-folder test has to skip when running
// as root.
bool RunsAsRoot() {
    return ::geteuid() == 0;
}

// Collects entries ending in kPendingSuffix; an empty result means no temporary was left behind.
std::vector<std::string> TemporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().ends_with(kPendingSuffix)) {
            left.push_back(entry.path().filename().string());
        }
    }
    return left;
}

// What the readers meet on a hostile or unlucky disk; each must give a clear error at once.
struct HostileCase {
    const char* name;
    // The exact error ReadRegularFile must return for the entry called name.
    std::error_code expected;
};

class HostileFile : public testing::TestWithParam<HostileCase> {
protected:
    // Builds one of each case in a fresh folder: a two-link loop, a FIFO, a link to /dev/zero, a
    // folder, a dangling link, a file one byte over kSmallListCap, and a small regular file. The
    // link targets are relative, so they resolve inside this folder.
    void SetUp() override {
        const fs::path folder = temp_.Path();
        fs::create_symlink("loop-b", folder / "loop-a");
        fs::create_symlink("loop-a", folder / "loop-b");
        ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
        // /dev/zero is a character device, so it is refused as not regular instead of being read.
        fs::create_symlink("/dev/zero", folder / "zero");
        fs::create_directory(folder / "folder");
        fs::create_symlink("nowhere", folder / "dangling");
        // One byte over the cap, so the TooLarge case is hit at its exact edge.
        WriteWholeFile(folder / "big", std::string(kSmallListCap + 1, 'x'));
        WriteWholeFile(folder / "fine", "C-E-G");
    }
    TempFolder temp_;
};

TEST_P(HostileFile, IsRefusedWithAReasonAndNothingRead) {
    // bytes starts out non-empty to show that a refused read empties it instead of leaving old
    // content.
    std::string bytes = "left over";
    const std::error_code error =
        ReadRegularFile((temp_.Path() / GetParam().name).string(), kSmallListCap, bytes);
    EXPECT_EQ(error, GetParam().expected) << error.message();
    EXPECT_TRUE(bytes.empty());
    // Every code here, including the FileReadError ones, must have a readable message.
    EXPECT_FALSE(ReadErrorText(error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFile,
    testing::Values(
        HostileCase{"loop-a", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
        HostileCase{"pipe", make_error_code(FileReadError::NotRegularFile)},
        HostileCase{"zero", make_error_code(FileReadError::NotRegularFile)},
        HostileCase{"folder", std::make_error_code(std::errc::is_a_directory)},
        HostileCase{"dangling", std::make_error_code(std::errc::no_such_file_or_directory)},
        HostileCase{"big", make_error_code(FileReadError::TooLarge)}),
    [](const auto& info) {
        // Test names must be identifiers, so the hyphenated loop-a becomes loop; the other names
        // are already plain words.
        return std::string(info.param.name) == "loop-a" ? "loop" : info.param.name;
    });

TEST_F(HostileFile, RegularFileReadsWholeAndKindsAreToldWithoutOpening) {
    std::string bytes;
    // An empty error_code converts to false, so this checks that the read succeeded.
    EXPECT_FALSE(ReadRegularFile((temp_.Path() / "fine").string(), kSmallListCap, bytes));
    EXPECT_EQ(bytes, "C-E-G");
    // KindOfPath tells kinds apart without opening the file: a pipe is Other, a dangling link is
    // Missing and a link loop is Unreadable.
    EXPECT_EQ(KindOfPath((temp_.Path() / "fine").string()), PathKind::RegularFile);
    EXPECT_EQ(KindOfPath((temp_.Path() / "pipe").string()), PathKind::Other);
    EXPECT_EQ(KindOfPath((temp_.Path() / "folder").string()), PathKind::Folder);
    EXPECT_EQ(KindOfPath((temp_.Path() / "dangling").string()), PathKind::Missing);
    EXPECT_EQ(KindOfPath((temp_.Path() / "loop-a").string()), PathKind::Unreadable);
}

TEST_F(HostileFile, ListingNamesEveryEntryAndFollowsLinksToTellFolders) {
    fs::create_symlink("folder", temp_.Path() / "linked-folder");
    std::error_code error;
    std::vector<std::string> folders;
    std::size_t count = 0;
    for (const FolderEntry& entry : ListFolder(temp_.Str(), &error)) {
        ++count;
        if (entry.isFolder) {
            folders.push_back(entry.name);
        }
    }
    EXPECT_FALSE(error);
    // Nine entries are the eight made in SetUp plus linked-folder. isFolder follows links, so
    // linked-folder counts as a folder while the links to /dev/zero and to nowhere do not.
    EXPECT_EQ(count, 9u);
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"folder", "linked-folder"}));

    // On failure the list is empty and the error is set; a link loop given as the folder reports
    // too_many_symbolic_link_levels.
    EXPECT_TRUE(ListFolder((temp_.Path() / "missing").string(), &error).empty());
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(ListFolder((temp_.Path() / "loop-a").string(), &error).empty());
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
}

TEST(FolderListing, UnsearchableFolderGivesNothingAndSaysWhy) {
    if (RunsAsRoot()) {
        GTEST_SKIP() << "the superuser searches every folder";
    }
    TempFolder temp;
    WriteWholeFile(temp.Path() / "Blues.cht", "");
    // With every permission removed the folder cannot be searched, so listing fails even though a
    // file is inside.
    fs::permissions(temp.Path(), fs::perms::none);
    std::error_code error;
    EXPECT_TRUE(ListFolder(temp.Str(), &error).empty());
    EXPECT_EQ(error, std::errc::permission_denied);
}

// Every step of writing a file, any one of which a failing disk may refuse.
enum class Step { Open, Write, Flush, Sync, Close, Rename, SyncFolder };

// A disk sink that fails one step; writes are given in slices so that a failure can fall
// after any of them.
class FaultySink final : public DiskFileSink {
public:
    // failingWrite picks which 4-byte slice fails when failing is Step::Write; other steps ignore
    // it.
    FaultySink(Step failing, int failingWrite = 0)
        : failing_(failing), failingWrite_(failingWrite) {}

    std::error_code Open(const std::string& path) override {
        return failing_ == Step::Open ? Fail() : DiskFileSink::Open(path);
    }
    std::error_code Write(std::string_view bytes) override {
        // Splits the bytes into 4-byte slices so a failure can fall after any prefix: slice 0
        // fails before any byte is written, slice 3 after 12 bytes.
        for (int slice = 0; !bytes.empty(); ++slice) {
            if (failing_ == Step::Write && slice == failingWrite_) {
                return Fail();
            }
            const std::string_view part = bytes.substr(0, 4);
            if (const std::error_code error = DiskFileSink::Write(part)) {
                return error;
            }
            bytes.remove_prefix(part.size());
        }
        return {};
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return failing_ == Step::Rename ? Fail() : DiskFileSink::Rename(from, to);
    }
    std::error_code SyncFolder(const std::string& folder) override {
        return failing_ == Step::SyncFolder ? Fail() : DiskFileSink::SyncFolder(folder);
    }

protected:
    std::error_code Flush() override {
        return failing_ == Step::Flush ? Fail() : DiskFileSink::Flush();
    }
    std::error_code Sync() override {
        return failing_ == Step::Sync ? Fail() : DiskFileSink::Sync();
    }
    std::error_code Close() override {
        // The real close runs first, so the descriptor is released even when this step is reported
        // as failed.
        const std::error_code closed = DiskFileSink::Close();
        return failing_ == Step::Close ? Fail() : closed;
    }

private:
    // Every injected failure returns io_error, which is the code the tests expect back.
    static std::error_code Fail() { return std::make_error_code(std::errc::io_error); }
    Step failing_;
    int failingWrite_;
};

TEST(AtomicWriter, FailureAtEveryStepLeavesTheOldFileWholeAndIsReported) {
    TempFolder temp;
    const fs::path path = temp.Path() / "song.mid";
    const std::string old = "MThd old song";
    const std::string fresh = "MThd a new song, longer than the old one";
    struct Fault {
        Step step;
        int write;
    };
    // One fault for each step before the rename; SyncFolder comes after it and is checked on its
    // own below.
    std::vector<Fault> faults = {
        {Step::Open, 0}, {Step::Flush, 0}, {Step::Sync, 0}, {Step::Close, 0}, {Step::Rename, 0}};
    // fresh is 40 bytes, so write runs from 0 to 9 and each 4-byte slice gets its own failing run.
    for (int write = 0; write * 4 < static_cast<int>(fresh.size()); ++write) {
        faults.push_back({Step::Write, write});
    }
    for (const Fault& fault : faults) {
        // The old file is rewritten each round, so every fault starts from the same state.
        WriteWholeFile(path, old);
        FaultySink sink(fault.step, fault.write);
        EXPECT_EQ(ReplaceFileAtomically(path.string(), fresh, &sink), std::errc::io_error)
            << static_cast<int>(fault.step) << " " << fault.write;
        // Whichever step fails, the target still holds the old bytes and no temporary is left.
        EXPECT_EQ(ReadWholeFile(path), old) << static_cast<int>(fault.step) << " " << fault.write;
        EXPECT_TRUE(TemporaryFilesIn(temp.Path()).empty());
    }
    // Once the new file has its name the old one cannot come back; the file is then whole and
    // new, and the unflushed folder is still reported.
    FaultySink folderFault(Step::SyncFolder);
    EXPECT_EQ(ReplaceFileAtomically(path.string(), fresh, &folderFault), std::errc::io_error);
    EXPECT_EQ(ReadWholeFile(path), fresh);
    EXPECT_TRUE(TemporaryFilesIn(temp.Path()).empty());
}

// Plants a link to a victim file at the very name the writer picked, as an attacker who
// guessed it would, just before the writer creates it.
class PlantingSink final : public DiskFileSink {
public:
    explicit PlantingSink(fs::path victim) : victim_(std::move(victim)) {}
    std::error_code Open(const std::string& path) override {
        // Only the first three opens get a link. create_symlink throws if the name already exists,
        // so three plants also show that the writer tried three different names before its fourth
        // open.
        if (plants_ < 3) {
            ++plants_;
            fs::create_symlink(victim_, path);
            planted_.push_back(path);
        }
        return DiskFileSink::Open(path);
    }
    const std::vector<std::string>& Planted() const { return planted_; }

private:
    fs::path victim_;
    int plants_ = 0;
    std::vector<std::string> planted_;
};

TEST(AtomicWriter, APlantedLinkOrFileAtATemporaryNameChangesNothing) {
    TempFolder temp;
    const fs::path victim = temp.Path() / "victim.txt";
    const fs::path path = temp.Path() / "song.mid";
    WriteWholeFile(victim, "keep me");
    // The name the writer once always used.
    fs::create_symlink(victim, temp.Path() / "song.mid.saving");
    PlantingSink sink(victim);
    // The call succeeds and the victim is unchanged, so nothing was written through the planted
    // links.
    ASSERT_FALSE(ReplaceFileAtomically(path.string(), "MThd", &sink));
    EXPECT_EQ(ReadWholeFile(path), "MThd");
    EXPECT_EQ(ReadWholeFile(victim), "keep me");
    ASSERT_EQ(sink.Planted().size(), 3u);
    for (const std::string& planted : sink.Planted()) {
        // The planted links are still links: the writer neither followed nor replaced them.
        EXPECT_TRUE(fs::is_symlink(planted));
    }
}

TEST(AtomicWriter, TwoWritersOfOneFileEachReportTheirOwnResult) {
    TempFolder temp;
    const std::string path = (temp.Path() / "Prog_Hotel.cht").string();
    const std::string first(3000, 'a');
    const std::string second(5000, 'b');
    int firstFailures = 0;
    int secondFailures = 0;
    // Two threads replace the same file 40 times each with contents of different lengths. Every
    // call must succeed, and the file must end up as one writer's whole content, never a mix.
    std::thread other([&] {
        for (int i = 0; i < 40; ++i) {
            secondFailures += ReplaceFileAtomically(path, second) ? 1 : 0;
        }
    });
    for (int i = 0; i < 40; ++i) {
        firstFailures += ReplaceFileAtomically(path, first) ? 1 : 0;
    }
    other.join();
    EXPECT_EQ(firstFailures, 0);
    EXPECT_EQ(secondFailures, 0);
    const std::string now = ReadWholeFile(path);
    EXPECT_TRUE(now == first || now == second);
    EXPECT_TRUE(TemporaryFilesIn(temp.Path()).empty());
}

TEST(AtomicWriter, KeepsPermissionsAndWritesThroughALinkedChart) {
    TempFolder temp;
    const fs::path shared = temp.Path() / "shared.cht";
    const fs::path linked = temp.Path() / "Linked.cht";
    WriteWholeFile(shared, "DESC:old\r\n");
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("shared.cht", linked);
    // Writing through a symlink replaces the file it points to, and the link stays a link.
    ASSERT_FALSE(ReplaceFileAtomically(linked.string(), "DESC:new\r\n"));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(ReadWholeFile(shared), "DESC:new\r\n");
    // Masking with fs::perms::all compares only permission bits; the target keeps owner read and
    // write only.
    EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A link to where no file is yet makes the file it names.
    fs::create_symlink("later.cht", temp.Path() / "Later.cht");
    // The dangling link's target, later.cht, is created.
    ASSERT_FALSE(ReplaceFileAtomically((temp.Path() / "Later.cht").string(), "x"));
    EXPECT_EQ(ReadWholeFile(temp.Path() / "later.cht"), "x");
    EXPECT_TRUE(TemporaryFilesIn(temp.Path()).empty());
}

TEST(AtomicWriter, PipesDevicesAndTheStandardOutputAreWrittenDirectly) {
    TempFolder temp;
    // A pipe nobody reads is an error at once, not a hang, and stays a pipe.
    const fs::path pipe = temp.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // With no reader the writer reports no_such_device_or_address at once instead of blocking, and
    // the pipe is left as it was.
    EXPECT_EQ(ReplaceFileAtomically(pipe.string(), "MThd"), std::errc::no_such_device_or_address);
    EXPECT_TRUE(fs::is_fifo(pipe));
    // With a reader the bytes go through it.
    std::string heard;
    std::thread reader([&] { heard = ReadWholeFile(pipe); });
    std::error_code written;
    // The reader thread may not have opened the pipe yet, so the write is retried every
    // millisecond, up to 2000 times, while the error is still no reader.
    for (int tries = 0; tries < 2000; ++tries) {
        written = ReplaceFileAtomically(pipe.string(), "MThd");
        if (written != std::errc::no_such_device_or_address) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    EXPECT_FALSE(written) << written.message();
    EXPECT_EQ(heard, "MThd");
    EXPECT_TRUE(fs::is_fifo(pipe));
    // A device is written into, never replaced.
    EXPECT_FALSE(ReplaceFileAtomically("/dev/null", "MThd"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // "-" is the standard output.
    const fs::path captured = temp.Path() / "stdout";
    // Standard output is pointed at a file with dup2 around the call, then restored from the saved
    // descriptor.
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    const std::error_code toOutput = ReplaceFileAtomically("-", "RIFF");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(file);
    EXPECT_FALSE(toOutput);
    EXPECT_EQ(ReadWholeFile(captured), "RIFF");
    // No file named '-' appears; that name means standard output.
    EXPECT_FALSE(fs::exists(temp.Path() / "-"));
    // Nothing to write into is an error.
    EXPECT_TRUE(ReplaceFileAtomically("", "x"));
    EXPECT_EQ(ReplaceFileAtomically(temp.Str(), "x"), std::errc::is_a_directory);
    EXPECT_TRUE(TemporaryFilesIn(temp.Path()).empty());
}

} // namespace
} // namespace fretlore
