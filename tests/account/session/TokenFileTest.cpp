/*
 * Checks that the session file and the access token are stored apart, yet are saved, loaded and
 * deleted as one. Whenever the two cannot be brought together reliably, loading gives no session
 * at all.
 */
#include <gtest/gtest.h>

#include "account/Prelude.h"
#include "account/session/TokenFile.h"
#include "formats/NrbfClass.h"
#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "support/Stage.h"

namespace account {
namespace {

struct SessionFile : testing::Test {
    // Searches the raw bytes of the file, so a token stored there in plain text would be found.
    bool FileHolds(const std::string& text) { return files.Read(path).find(text) != std::string::npos; }

    // Members are initialized in the order of their declaration, so the stage exists before
    // Device() is asked for its files.
    support::Stage stage;
    platform::Files& files = Device().files;
    const std::string path = files.DataFolder() + "/Token.dat";
    UserInfo ann{7, "s3cret", "Ann 禅", "Female", "SG", 35, "041990", "ann@example.com"};
};

TEST_F(SessionFile, KeepsTheTokenApartAndDeletesBoth) {
    EXPECT_EQ(TokenFile::Load(), std::nullopt);
    ASSERT_TRUE(TokenFile::Save(ann));
    EXPECT_FALSE(FileHolds("s3cret"));
    stage.Relaunch();
    EXPECT_EQ(TokenFile::Load(), ann);

    TokenFile::Delete();
    EXPECT_FALSE(TokenFile::Exists());
    EXPECT_EQ(Device().secrets.Read("accessToken"), std::nullopt);
    EXPECT_EQ(stage.Logged("s3cret"), 0);
}

// The first Load moves the token out of the file, and the second shows that it is found in its new
// place.
TEST_F(SessionFile, ATokenInsideTheFileMovesOut) {
    files.CreateFolder(files.DataFolder());
    files.Replace(path, formats::WriteNrbfClass("Old", "Session",
                                                {{"email", &ann.email}, {"accessToken", &ann.accessToken}}));
    const UserInfo expected{.accessToken = "s3cret", .email = "ann@example.com"};
    EXPECT_EQ(TokenFile::Load(), expected);
    EXPECT_FALSE(FileHolds("s3cret"));
    EXPECT_EQ(TokenFile::Load(), expected);
}

TEST_F(SessionFile, ADamagedFileIsNoSession) {
    ASSERT_TRUE(TokenFile::Save(ann));
    files.Replace(path, files.Read(path).substr(0, 60));
    EXPECT_EQ(TokenFile::Load(), std::nullopt);
}

TEST_F(SessionFile, AFailedSaveNeverPairsOneUserWithAnothersToken) {
    ASSERT_TRUE(TokenFile::Save(ann));
    files.CreateFolder(path + ".unfinished");  // In the way of the new file.
    EXPECT_FALSE(TokenFile::Save({.accessToken = "other", .email = "bob@example.com"}));
    // Neither Ann with the other token nor Bob with Ann's may come back.
    EXPECT_EQ(TokenFile::Load(), std::nullopt);
}

}  // namespace
}  // namespace account
