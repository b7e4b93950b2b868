/*
 * Reads prepared Android packages for their name and signing certificates, and runs external
 * programs with a time limit. Both give an empty optional on failure, so the tests check contents
 * for good input and emptiness for the rest.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "standins/phone/packages/PhonePackages.h"
#include "standins/phone/packages/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace standins {
namespace {

using namespace std::chrono_literals;

// The packages lie beside the test's executable, so the working directory does not matter.
const std::filesystem::path PACKAGES =
    std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packages";

TEST(ReadPackage, TellsNamesAndSignersApart) {
    const auto genuine = ReadPackage(PACKAGES / "genuine.apk").value();
    const auto foreign = ReadPackage(PACKAGES / "foreign-signature.apk").value();
    const auto otherApp = ReadPackage(PACKAGES / "other-app.apk").value();

    EXPECT_EQ(genuine.name, "com.brelin.maruva2");
    ASSERT_EQ(genuine.certificates.size(), 1u);
    EXPECT_EQ(genuine.certificates[0].size(), 64u);
    EXPECT_EQ(foreign.name, genuine.name);
    EXPECT_NE(foreign.certificates, genuine.certificates);
    EXPECT_EQ(otherApp.name, "org.example.other");
    EXPECT_EQ(otherApp.certificates, genuine.certificates);
}

TEST(ReadPackage, GivesNothingUnlessTheSignatureHolds) {
    const support::TemporaryFolder folder;
    const std::string altered = folder.Folder() + "/altered.apk";
    std::filesystem::copy_file(PACKAGES / "genuine.apk", altered);
    // The time of the first entry: the archive still opens, but is not what was signed.
    constexpr int ENTRY_TIME_OFFSET = 10;
    // Opening for both reading and writing keeps the existing contents, where writing alone would
    // truncate them. The temporary stream closes at the end of the statement, so the change is on
    // disk before the package is read.
    std::fstream(altered, std::ios::in | std::ios::out).seekp(ENTRY_TIME_OFFSET).write("\x55\x55", 2);

    EXPECT_FALSE(ReadPackage(altered));
    EXPECT_FALSE(ReadPackage(PACKAGES / "genuine/unsigned.apk"));
    EXPECT_FALSE(ReadPackage(PACKAGES / "genuine/AndroidManifest.xml"));
    EXPECT_FALSE(ReadPackage(PACKAGES / "missing.apk"));
}

TEST(ReadPackage, GivesNothingWithoutItsTools) {
    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", true);
    EXPECT_FALSE(ReadPackage(PACKAGES / "genuine.apk"));
    // The environment belongs to the whole process, so later tests would not find their programs
    // without this.
    setenv("PATH", path.c_str(), true);
}

TEST(RunProgram, PassesArgumentsAsTheyAreAndKeepsToItsTimeLimit) {
    // No shell takes part: the variable, the semicolon and the star come back unexpanded.
    EXPECT_EQ(RunProgram({"echo", "$HOME; false", "*"}), "$HOME; false *\n");
    EXPECT_FALSE(RunProgram({"false"}));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunProgram({"sleep", "60"}, 50ms));
    // Leaves ample slack for a slow machine, yet stays well below the 60 seconds of an unstopped
    // sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

}  // namespace
}  // namespace standins
