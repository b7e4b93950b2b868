#include <gtest/gtest.h>

#include "host/HeadlessDevice.h"

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(HeadlessDevice, DevicesFollowEachOtherInOneProcessAndShareNothing) {
    const Settings settings{.phone = {.allPermissions = standins::PermissionState::WillAccept},
                            .systemLanguage = "th-TH"};
    for (int round = 0; round < 2; ++round) {
        HeadlessDevice device({.dataFolder = testing::TempDir(), .settings = settings});
        const platform::Platform& platform = device.Platform();
        EXPECT_EQ(platform.facts.systemLanguage, "th-TH");
        EXPECT_GT(platform.typesetter.Layout({.text = "Breathe"})->Size().x, 0);

        platform.permissions.Request("android.permission.CAMERA");
        // Two seconds pass on the virtual clock. Both rounds expect START + 2s and exactly two
        // events, so a clock or an event queue that outlived the first device would fail the
        // second round.
        device.Advance(2);
        EXPECT_EQ(platform.events.TakeAll().size(), 2u);
        EXPECT_EQ(platform.clock.UtcNow(), standins::VirtualClock::START + 2s);
    }
}

TEST(HeadlessDevice, TheServerStandsInForEmptyAddressesOnly) {
    Settings settings;
    settings.build.addresses.production = "https://api.example.com/";
    // The data folder ends in a slash, yet the server's folder is its sibling "phone-server", not
    // "phone/-server".
    const HeadlessDevice device({.dataFolder = testing::TempDir() + "phone/", .settings = settings});
    const platform::ServerAddresses& addresses = device.settings.build.addresses;
    EXPECT_EQ(addresses.production, "https://api.example.com/");
    EXPECT_EQ(addresses.development, device.server.Url());
    EXPECT_EQ(addresses.chinaAssetBundle, device.server.Url() + "content/");
    EXPECT_EQ(device.server.Folder(), testing::TempDir() + "phone-server");
}

}  // namespace
}  // namespace host
