/*
 * Checks that preferences last in a JSON file, mostly through a new FilePreferences for every
 * call, so that a value can only have come from the disk.
 */
#include <gtest/gtest.h>

#include "desktop/DiskFiles.h"
#include "desktop/FilePreferences.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

struct FilePreferencesTest : testing::Test {
    support::TemporaryFolder temporary;
    DiskFiles files{temporary.Folder() + "/data", temporary.Folder()};
};

TEST_F(FilePreferencesTest, ValuesOutliveTheProcessAndADamagedFileReadsAsEmpty) {
    FilePreferences(files).SetInt("zero", 0);
    FilePreferences(files).SetInt("a \"b\"\n", -7);
    EXPECT_TRUE(FilePreferences(files).HasKey("zero"));
    EXPECT_EQ(FilePreferences(files).GetInt("a \"b\"\n"), -7);

    // The JSON breaks off after a comma. Even the complete entry before it is given up, and
    // nothing is thrown.
    files.Replace(files.DataFolder() + "/preferences.json", "{\"zero\": 0,");
    EXPECT_FALSE(FilePreferences(files).HasKey("zero"));
}

TEST_F(FilePreferencesTest, AValueThatCannotBeStoredStillHolds) {
    // With a file in the folder's place nothing can be stored, so the value has to come from the
    // object itself.
    files.Replace(files.DataFolder(), "a file where the folder should be");
    FilePreferences preferences(files);
    preferences.SetInt("count", 3);
    EXPECT_EQ(preferences.GetInt("count"), 3);
}

}  // namespace
}  // namespace desktop
