/*
 * Checks line-based writing and reading through one GenericIO on files in the stage's folder. Each
 * test points io at a file by folder and name, then uses the writer or the persistent reader that
 * this opens.
 */
#include <array>

#include <gtest/gtest.h>

#include "formats/FormatError.h"
#include "foundation/helpers/GenericIO.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using Lines = std::vector<std::string>;

struct GenericIOTest : testing::Test {
    support::Stage stage;
    // Initialised from stage, so it must stay declared after it.
    const std::string folder = stage.Folder() + '/';
    GenericIO io;
};

TEST_F(GenericIOTest, WritingStartsAfreshAndReadingClosesAForgottenWriter) {
    stage.device.files.Replace(folder + "notes", "old\n");
    io.initFile(folder, "notes");
    io.writeToFile("one");
    io.writeToFile("two");

    Lines lines{"kept"};
    // Appends to the list, so "kept" stays. Closing the open writer first is what makes the later
    // write throw.
    io.readFile(lines);
    EXPECT_EQ(lines, (Lines{"kept", "one", "two"}));
    EXPECT_EQ(stage.Logged("Remember to call closeFile"), 1);
    EXPECT_THROW(io.writeToFile("three"), platform::FileError);
    EXPECT_EQ(stage.device.files.Read(folder + "notes"), "one\ntwo\n");
}

TEST_F(GenericIOTest, AMissingFileIsCreatedEmptyWhereThatIsPossible) {
    io.assignLogPath(folder, "new");
    EXPECT_EQ(stage.Logged("SR IS NOT NULL"), 1);
    EXPECT_EQ(io.readFile(), Lines{});

    io.assignLogPath(folder, "no/such/folder");
    EXPECT_EQ(stage.Logged("SR IS NULL"), 1);
}

TEST_F(GenericIOTest, ThePersistentReaderKeepsItsPlaceUntilTheFileEnds) {
    stage.device.files.Replace(folder + "values", "\uFEFF1.5\r\n2\r3\nwords\n4\n");
    io.assignLogPath(folder, "values");
    std::array<float, 3> values{};
    float value = 0;

    // The refused read takes no line: the next one still starts at 1.5.
    EXPECT_THROW(io.readPersistentFile(values, 4), std::out_of_range);
    EXPECT_TRUE(io.readPersistentFile(values, 2));
    EXPECT_EQ(values, (std::array{1.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(io.readPersistentFile(value));
    EXPECT_EQ(value, 3);
    // "words" is used up by the failure, so 4 comes next.
    EXPECT_THROW(io.readPersistentFile(value), formats::FormatError);
    // One line is left for two slots: 4 is stored, yet the result is false.
    EXPECT_FALSE(io.readPersistentFile(values, 2));
    EXPECT_EQ(values[0], 4);
    EXPECT_FALSE(io.readPersistentFile(value));
    EXPECT_EQ(stage.Logged("SR IS NULL IN PERSISTENT FILE NO ARRAY"), 1);
}

}  // namespace
}  // namespace foundation
