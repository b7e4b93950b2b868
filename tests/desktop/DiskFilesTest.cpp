/*
 * Tries the file operations on a real temporary folder and brings about failures that are rare in
 * practice: a write stopped part-way, a process killed during a replace, and two threads replacing
 * the same file. Several tests count what is left in the folder as well as reading the file, so
 * that stray files show up.
 */
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "desktop/DiskFiles.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using platform::FileError;

/// Makes writes fail part-way, as a full disk does.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write fails instead. The limit holds for the whole process, so an object of
    // this type should live briefly. Only the soft limit is lowered, which lets the destructor
    // raise it again.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

struct DiskFilesTest : testing::Test {
    support::TemporaryFolder temporary;
    DiskFiles files{temporary.Folder(), temporary.Folder()};
    const std::string path = temporary.Folder() + "/saved.dat";
};

TEST_F(DiskFilesTest, AFailedReplaceKeepsTheOldBytesAndLeavesNothingBehind) {
    files.Replace(path, "old");
    // The temporary limit lives until the end of the full expression, so it covers the Replace and
    // is gone before the Read.
    EXPECT_THROW((FileSizeLimit(10), files.Replace(path, std::string(100, 'x'))), FileError);
    EXPECT_EQ(files.Read(path), "old");

    files.CreateFolder(temporary.Folder() + "/taken");
    EXPECT_THROW(files.Replace(temporary.Folder() + "/taken", "new"), FileError);
    // The two entries are saved.dat and the folder "taken"; a leftover of either failed Replace
    // would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.Folder()), {}), 2);
}

using DiskFilesDeathTest = DiskFilesTest;

TEST_F(DiskFilesDeathTest, WhatAKilledReplaceLeftGoesWithTheNextReplaceOrDelete) {
    // Runs in the child process that EXPECT_EXIT starts, so neither the limit nor the kill reaches
    // the test itself.
    const auto dieWhileReplacing = [&] {
        const FileSizeLimit limit(10);
        // Must come after the limit is made, whose constructor sets the signal to be ignored. The
        // eleventh byte now kills the process in mid-write, with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        files.Replace(path, std::string(100, 'x'));
    };
    files.Replace(path, "old");
    EXPECT_EXIT(dieWhileReplacing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.Read(path), "old");
    files.Replace(path, "new");
    EXPECT_EQ(files.Read(path), "new");
    // Only saved.dat is there, so the second Replace also removed what the killed one had left.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.Folder()), {}), 1);

    EXPECT_EXIT(dieWhileReplacing(), testing::KilledBySignal(SIGKILL), "");
    files.Delete(path);
    EXPECT_TRUE(fs::is_empty(temporary.Folder()));
}

TEST_F(DiskFilesTest, ThreadsThatReplaceOneFileTakeTurns) {
    const auto keepReplacing = [&](char letter) {
        for (int round = 0; round < 20; ++round) {
            EXPECT_NO_THROW(files.Replace(path, std::string(100'000, letter)));
            const std::string bytes = files.Read(path);
            // Either thread's letter may be found, but never a mix of both or a shorter file.
            EXPECT_TRUE(bytes == std::string(100'000, bytes[0]));
        }
    };
    const std::jthread other(keepReplacing, 'a');
    keepReplacing('b');
}

TEST_F(DiskFilesTest, KeepsAnyBytesForTheOwnerOnly) {
    // Zero bytes, a byte that is not valid UTF-8 and a line break of two characters must all come
    // back unchanged.
    const std::string bytes = std::string(100'000, '\0') + "\xFF\r\n";
    files.Append(path, "a");
    files.Append(path, bytes);
    EXPECT_EQ(files.Read(path), "a" + bytes);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    files.Replace(path, "short");
    EXPECT_EQ(files.Read(path), "short");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    files.CreateFolder(temporary.Folder() + "/a/b/");
    // The parent that was created along the way is as private as the folder asked for.
    EXPECT_EQ(fs::status(temporary.Folder() + "/a").permissions(), fs::perms(0700));
}

TEST_F(DiskFilesTest, AnOpenFileGivesItsPartsAndLessOnlyAtItsEnd) {
    files.Replace(path, "0123456789");
    const auto file = files.Open(path);
    EXPECT_EQ(file->Size(), 10u);
    EXPECT_EQ(file->ReadAt(2, 3), "234");
    // Two bytes remain from offset 8, so they are all that comes back. At or past the end the
    // result is empty and not an error.
    EXPECT_EQ(file->ReadAt(8, 100), "89");
    EXPECT_EQ(file->ReadAt(10, 1), "");
    EXPECT_EQ(file->ReadAt(1000, 1), "");
}

TEST_F(DiskFilesTest, OnlyDeletingForgivesAMissingPath) {
    EXPECT_NO_THROW(files.Delete(path));
    EXPECT_NO_THROW(files.DeleteFolder(path));
    EXPECT_THROW(files.Read(path), FileError);
    EXPECT_THROW(files.Open(path), FileError);
    EXPECT_THROW(files.Read(temporary.Folder()), FileError);
    // Nothing exists at path yet, so this shows that Replace does not create missing folders.
    EXPECT_THROW(files.Replace(path + "/below", ""), FileError);
    files.Replace(path, "");
    EXPECT_THROW(files.CreateFolder(path), FileError);
}

TEST_F(DiskFilesTest, AFullStorageIsToldFromOtherFailuresAndTellsItsRoom) {
    // The device that is always full, as a disk with no room left is.
    const auto cause = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const FileError& error) {
            return error.IsForLackOfRoom() ? "no room" : "other";
        }
        return "none";
    };
    EXPECT_STREQ(cause([&] { files.Append("/dev/full", "bytes"); }), "no room");
    EXPECT_STREQ(cause([&] { files.Append(temporary.Folder() + "/missing/saved.dat", "bytes"); }), "other");
    // Hitting the size limit also stops a write part-way, but the system reports it as a file too
    // large and not as a full disk.
    EXPECT_STREQ(cause([&] { (FileSizeLimit(10), files.Append(path, std::string(100, 'x'))); }), "other");

    const std::optional<std::uint64_t> room = files.FreeBytes(temporary.Folder());
    ASSERT_TRUE(room.has_value());
    EXPECT_GT(*room, 0U);
    // A folder that is not there yet has the room of the nearest that is.
    const std::optional<std::uint64_t> roomBelow = files.FreeBytes(temporary.Folder() + "/not/yet");
    ASSERT_TRUE(roomBelow.has_value());
    // Other programs may use the disk between the two calls, so the figures may differ by 64 MiB.
    EXPECT_NEAR(static_cast<double>(*roomBelow), static_cast<double>(*room), 64 << 20);
    files.Replace(path, "");
    // The nearest thing that exists is now a file and not a folder, so there is no room to tell.
    EXPECT_EQ(files.FreeBytes(path + "/below"), std::nullopt);
}

}  // namespace
}  // namespace desktop
