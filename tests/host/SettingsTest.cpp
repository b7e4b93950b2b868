/*
 * Writes TOML text to a temporary file, loads it with LoadSettings and compares the result, or the
 * message of the SettingsError, with what is expected. LoadWith carries both paths: good overrides
 * are read field by field, and bad ones must throw. The fixture owns the file's path and removes
 * the file after each test.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "host/Settings.h"

namespace host {
namespace {

using standins::PermissionState;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    // Removing a file that was never written is no error, so tests that skip LoadWith need no
    // special care.
    ~SettingsTest() override { std::filesystem::remove(path); }

    Settings LoadWith(std::string_view overrides) {
        // The stream is a temporary that closes at the end of this statement. With a named stream,
        // the text could still sit in its buffer when LoadSettings opens the file.
        std::ofstream(path) << overrides;
        return LoadSettings(path);
    }

    // The process id keeps test processes that run side by side from overwriting each other's
    // file.
    const std::string path = testing::TempDir() + "settings-" + std::to_string(getpid()) + ".toml";
};

TEST_F(SettingsTest, AnOverrideChangesOnlyTheKeysThatItNames) {
    const Settings settings = LoadWith(R"(
        url_type = "china_production"
        addresses.china_production = "https://api.example.com/v2/"
        developer.show_move_debug_display = true
        export_password = "0907"
        [phone]
        sdk_level = 30
        permissions = { all = "accept", CAMERA = "blocked" }
        [headband]
        impedance = [0, 850, 99.5, 0]
        readings.theta = [0.25, 1]
    )");
    EXPECT_TRUE(settings.build.ForChina());
    EXPECT_EQ(settings.build.addresses.chinaProduction, "https://api.example.com/v2/");
    EXPECT_TRUE(settings.build.developer.showMoveDebugDisplay);
    EXPECT_EQ(settings.build.exportPassword, "0907");
    // From here on, two keys that the text leaves out: one defaults to false and the other to
    // true, so a loader that cleared the section would be noticed.
    EXPECT_FALSE(settings.build.developer.showListenDebugDisplay);
    EXPECT_TRUE(settings.build.developer.enableExerciseMenuSFX);
    EXPECT_EQ(settings.phone.sdkLevel, 30);
    EXPECT_EQ(settings.phone.allPermissions, PermissionState::WillAccept);
    // The short name CAMERA gains its "android.permission." prefix. The key "all" fills
    // allPermissions instead and must not appear as an entry here.
    EXPECT_THAT(settings.phone.permissions,
                testing::ElementsAre(testing::Pair("android.permission.CAMERA", PermissionState::Blocked)));
    EXPECT_THAT(settings.headband.impedance, testing::ElementsAre(0, 850, 99.5, 0));
    EXPECT_THAT(settings.headband.scripts.at(standins::Reading::Theta), testing::ElementsAre(0.25, 1));
}

TEST_F(SettingsTest, AWrongSettingGivesOneLineThatNamesIt) {
    // Each pair holds the overrides and a part of the message. A number such as ":2:" is the line
    // in the file, so the leading line breaks in the text count. 4294967326 is 2^32 + 30 and would
    // pass as level 30 if it were cut to 32 bits. 30.0 is refused although its value is whole,
    // because TOML reads it as a float. The GUID is wrong in its last character alone, a "g".
    const std::pair<const char*, const char*> cases[] = {
        {"saved_data_password = ''", R"("saved_data_password" must be a text in quotes that is not empty)"},
        {"export_password = '246'", R"("export_password" must be four digits in quotes)"},
        {"export_password = '24a8'", R"("export_password" must be four digits in quotes)"},
        {"export_password = 2468", R"("export_password" must be four digits in quotes)"},
        {"for_japan = 1", R"("for_japan" must be true or false)"},
        {"[for_japan]", R"("for_japan" must be true or false)"},
        {"\nfor_jpaan = true", R"(:2: "for_jpaan" is not a setting)"},
        {"api_key = '7d3f1c52-9a4e-4b86-b0d7-2e65c8a1f93g'", R"("api_key" must be a GUID)"},
        {"addresses.production = 'http://api.example.com/'", R"("addresses.production" must be an https)"},
        {"addresses.asset_bundle = 'https://example.com'", R"("addresses.asset_bundle" must be an https)"},
        {"addresses.store_page = 'file:///etc/passwd'", R"("addresses.store_page" must be an https)"},
        {"[fone]", R"("fone" is not a setting)"},
        {R"("a\nb" = 1)", R"("a\nb" is not a setting)"},
        {"phone = 3", R"("phone" must be a section)"},
        {"phone.sdk_level = 30.0", R"("phone.sdk_level" must be a whole number)"},
        {"phone.sdk_level = 4294967326", R"("phone.sdk_level" must be a whole number)"},
        {"phone.system_language = false", R"("phone.system_language" must be a text)"},
        {"phone.bluetooth = true", R"("phone.bluetooth" must be one of "on", "off", "broken")"},
        {"phone.permissions.CAMERA = 'no'", R"("phone.permissions.CAMERA" must be one of)"},
        {"headband.impedance = [1, 2]", R"("headband.impedance" must be a list of 4 numbers)"},
        {"headband.poor_contact = [0, 1, 0, 0]", R"("headband.poor_contact" must be a list of 4)"},
        {"headband.readings.theta = 0.5", R"("headband.readings.theta" must be a list of numbers)"},
        {"\n\nfor_japan =\n", R"(:3: "for_japan" is not valid TOML)"},
        {"for_japan = tru\n", R"(:1: "for_japan" is not valid TOML)"},
    };
    // The message must stay on one line even where the key itself holds a line break, as in
    // "a\nb".
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { LoadWith(wrong.first); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(wrong.second), Not(HasSubstr("\n")))));
}

TEST_F(SettingsTest, AnOverrideThatIsNoFileIsAnError) {
    // Nothing has called LoadWith here, so the path names no file. The next check passes a folder,
    // which exists but can't be read as one.
    EXPECT_THAT([&] { LoadSettings(path); }, ThrowsMessage<SettingsError>(HasSubstr(path)));
    EXPECT_THROW(LoadSettings(testing::TempDir()), SettingsError);
}

}  // namespace
}  // namespace host
