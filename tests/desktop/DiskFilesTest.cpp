#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "Fixtures.h"
#include "desktop/DiskFiles.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using platform::FileError;

/// Makes writes fail part-way, as a full disk does.
class FileSizeLimit {
public:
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
    ScratchFolder folder;
    DiskFiles files{folder.path, folder.path};
    const std::string path = folder.path + "/saved.dat";
};

TEST_F(DiskFilesTest, AFailedReplaceKeepsTheOldBytesAndLeavesNothingBehind) {
    files.Replace(path, "old");
    EXPECT_THROW((FileSizeLimit(10), files.Replace(path, std::string(100, 'x'))), FileError);
    EXPECT_EQ(files.Read(path), "old");

    files.CreateFolder(folder.path + "/taken");
    EXPECT_THROW(files.Replace(folder.path + "/taken", "new"), FileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
}

TEST_F(DiskFilesTest, KeepsAnyBytesForTheOwnerOnly) {
    const std::string bytes = std::string(100'000, '\0') + "\xFF\r\n";
    files.Append(path, "a");
    files.Append(path, bytes);
    EXPECT_EQ(files.Read(path), "a" + bytes);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    files.Replace(path, "short");
    EXPECT_EQ(files.Read(path), "short");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    files.CreateFolder(folder.path + "/a/b/");
    EXPECT_EQ(fs::status(folder.path + "/a").permissions(), fs::perms(0700));
}

TEST_F(DiskFilesTest, OnlyDeletingForgivesAMissingPath) {
    EXPECT_NO_THROW(files.Delete(path));
    EXPECT_NO_THROW(files.DeleteFolder(path));
    EXPECT_THROW(files.Read(path), FileError);
    EXPECT_THROW(files.Read(folder.path), FileError);
    EXPECT_THROW(files.Replace(path + "/below", ""), FileError);
    files.Replace(path, "");
    EXPECT_THROW(files.CreateFolder(path), FileError);
}

}  // namespace
}  // namespace desktop
