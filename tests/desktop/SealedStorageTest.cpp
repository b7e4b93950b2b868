/*
 * Checks that secrets come back from a sealed file with the help of a key file, and that damage to
 * either reads as no secret. The files are also read and overwritten directly, behind the
 * storage's back.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "desktop/DiskFiles.h"
#include "desktop/secrets/SealedStorage.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class SealedStorageTest : public testing::Test, public support::TemporaryFolder {
protected:
    const std::string keyFile = Folder() + "/keys/key";
    const std::string sealedFile = Folder() + "/data/secrets/token.sealed";
    DiskFiles files{Folder() + "/data", Folder()};
    SealedStorage storage{files, keyFile};
};

TEST_F(SealedStorageTest, KeepsSecretsOutOfSightUntilTheyAreDeleted) {
    storage.Delete("token");
    EXPECT_EQ(storage.Read("token"), std::nullopt);
    // Neither Delete nor Read makes a key when there is nothing to open.
    EXPECT_FALSE(files.Exists(keyFile));

    storage.Write("token", "open sesame");
    storage.Write("../../other", "second");
    // A second storage has only the files to go by, so the key must have been saved as well.
    EXPECT_EQ(SealedStorage(files, keyFile).Read("token"), "open sesame");
    EXPECT_THAT(files.Read(sealedFile), Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    storage.Delete("token");
    EXPECT_EQ(storage.Read("token"), std::nullopt);
    // Deleting one secret must leave the key in place, as the others need it.
    EXPECT_EQ(storage.Read("../../other"), "second");
}

TEST_F(SealedStorageTest, ADamagedFileOrKeyReadsAsNothingAndCanBeWrittenOver) {
    for (const std::string& file : {sealedFile, keyFile}) {
        for (const std::size_t size : {0, 32, 64}) {
            // From the second round on, this also shows that Write recovers from the damage done
            // in the round before.
            storage.Write("token", "open sesame");
            EXPECT_EQ(storage.Read("token"), "open sesame");
            files.Replace(file, std::string(size, 'x'));
            EXPECT_EQ(storage.Read("token"), std::nullopt) << file << size;
        }
    }
}

}  // namespace
}  // namespace desktop
