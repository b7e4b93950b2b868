#include <gtest/gtest.h>

#include "foundation/saveddata/LocalDataSystem.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "standins/headband/Headband.h"
#include "support/Headset.h"
#include "support/PopUps.h"

namespace headset {
namespace {

using namespace support;
using standins::ConnectOutcome;

constexpr const char* OTHER = "E8:07:BF:52:C4:90";
constexpr const char* ENTRY = "D4:36:39:6B:1A:27@D4:36:39:6B:1A:27";

struct SavedHeadsets : testing::Test {
    SavedHeadsets() { stage.Add<LocalDataSystem>().password = "secret"; }

    static std::string StoredJson() {
        KelviruneConnections stored;
        stored.LoadFromLocal();
        return stored.ConvertToJSON();
    }

    Stage stage;
    KelviruneConnections list;
};

TEST_F(SavedHeadsets, AreStoredWithTheLocalTimeAndAnEmptyEntryForNone) {
    using namespace std::chrono;
    stage.device.clock.SetUtcNow(sys_days(year(2025) / 3 / 3) + 23h + 5min + 7s);
    stage.device.clock.SetUtcOffset(10h);
    list.RememberDevice({"a@a", "0123456789", "23456789"}, false);

    EXPECT_EQ(StoredJson(),
              R"({"savedDataType":4,"dateTimeSynced":"","uploadStatus":-1,"savedDevices":[)"
              R"({"address":"a@a","id":"0123456789","shortenedId":"23456789","remembered":true,)"
              R"("dateSaved":"03 | 04 | 2025","timeSaved":"09 : 05 : 07"}],"recentlyConnectedDevice":)"
              R"({"address":"","id":"","shortenedId":"","remembered":false,"dateSaved":"","timeSaved":""}})");
    list.Delete();
    EXPECT_EQ(StoredJson(), KelviruneConnections().ConvertToJSON());
}

TEST_F(SavedHeadsets, KeepOneEntryForEachExactAddress) {
    list.RememberDevice({"aa", "first"}, true);
    list.RememberDevice({"AA", "second"}, true);
    list.ForgetSavedDevice("aa");
    EXPECT_FALSE(list.GetSavedDevices()[0].remembered);
    EXPECT_EQ(list.RecentlyConnectedDevice()->id, "second");

    stage.device.clock.Advance(61);
    list.RememberDevice({"aa", "changed"}, true);
    ASSERT_EQ(list.GetSavedDevices().size(), 2);
    EXPECT_TRUE(list.GetSavedDevices()[0].remembered);
    EXPECT_EQ(list.RecentlyConnectedDevice()->id, "first");
    EXPECT_EQ(list.RecentlyConnectedDevice()->timeSaved, "09 : 01 : 01");

    list.ForgetSavedDevice("aa");
    EXPECT_EQ(list.RecentlyConnectedDevice(), nullptr);
    EXPECT_EQ(StoredJson(), list.ConvertToJSON());
}

TEST_F(SavedHeadsets, KeepTheRecentOneUnlessTheTextNamesAnother) {
    list.RememberDevice({"aa"}, true);
    EXPECT_THROW(list.ParseFromLocalSerializedJSON(R"({"savedDevices":[{},7]})"), formats::FormatError);
    EXPECT_EQ(list.GetSavedDevices().size(), 1);
    list.ParseFromLocalSerializedJSON(R"({"savedDevices":[]})");
    EXPECT_NE(list.RecentlyConnectedDevice(), nullptr);
    list.ParseFromLocalSerializedJSON(R"({"recentlyConnectedDevice":{"address":"a"}})");
    EXPECT_EQ(list.RecentlyConnectedDevice(), nullptr);
}

TEST(ShortenedId, IsTheAddressOrTheLastEightCharacters) {
    EXPECT_EQ(ShortenedId(FIRST_GENERATION), "C1:5E:0A:93:7D:44");
    EXPECT_EQ(ShortenedId("0123456789ABCDEF"), "89ABCDEF");
    EXPECT_EQ(ShortenedId("ABC"), "ABC");
}

struct Connections : testing::Test {
    Connections() { stage.Run(1s); }

    void Connect(const std::string& address = SECOND_GENERATION) {
        ASSERT_EQ(manager.TryConnectKelvirune(address), "SUCCESS");
        stage.Run(3s);
        ASSERT_TRUE(link.IsLinkReady());
    }

    void SwitchBluetooth(bool on) {
        stage.device.phone.bluetooth = on ? standins::BluetoothState::On : standins::BluetoothState::Off;
        stage.Run(1s);
    }

    void DropLink() {
        stage.device.headband.DropLink();
        stage.Run(1s);
    }

    void LetConnects(ConnectOutcome outcome) {
        stage.device.headband.Steer([&](auto& options) { options.connect = outcome; });
    }

    std::string Prompt() const { return popUp->GetPopupStatus() ? popUp->popUpText->Text() : ""; }

    Stage stage;
    LocalDataSystem& savedData = stage.Add<LocalDataSystem>([](auto& data) { data.password = "secret"; });
    BKV_Manager& link = AddHeadsetLink(stage);
    KelviruneConnectionManager& manager = stage.Add<KelviruneConnectionManager>();
    Ref<PopUpPanel> popUp = AddPopUpPanel(stage);
};

TEST_F(Connections, AnswerEachRequestByTheStateOfTheLink) {
    int begun = 0;
    manager.e_OnTryConnectProceed.Add(manager, [&] { ++begun; });
    EXPECT_EQ(manager.TryConnectKelvirune("00:00:00:00:00:00"), "INACTIVE");
    EXPECT_EQ(manager.TryConnectKelvirune(ENTRY), "SUCCESS");
    EXPECT_EQ(link.GetConnectingKVAddress(), SECOND_GENERATION);
    EXPECT_TRUE(manager.IsAddressConnecting(ENTRY));
    EXPECT_EQ(manager.TryConnectKelvirune(OTHER), "CURRENTLYCONNECTING");

    stage.Run(3s);
    EXPECT_EQ(manager.TryConnectKelvirune(SECOND_GENERATION), "ALREADYCONNECTED");
    EXPECT_EQ(manager.TryConnectKelvirune(ENTRY), "ALREADYCONNECTED");
    EXPECT_EQ(manager.TryConnectKelvirune(OTHER), "DISCONNECTFIRST");
    EXPECT_EQ(begun, 1);
}

TEST_F(Connections, RememberAHeadsetOnceBeforeSayingSo) {
    std::string announced;
    manager.e_OnConnectSuccessful.Add(
        manager, [&] { announced = manager.savedKVConnections.RecentlyConnectedDevice()->shortenedId; });
    Connect(FIRST_GENERATION);
    EXPECT_EQ(announced, "A7C4E92B");
    EXPECT_EQ(manager.savedKVConnections.GetSavedDevices().size(), 1);
    EXPECT_TRUE(manager.IsRecentlyConnectedDevice(" c1:5e:0a:93:7d:44_brelin@c1:5e:0a:93:7d:44"));

    DropLink();
    EXPECT_EQ(link.GetScannedKelviruneList().size(), 3);
    EXPECT_EQ(manager.GetScannedKelviruneExceptRecentlyConnected().size(), 2);
}

TEST_F(Connections, TakeANewRequestHoweverTheLastOneEnded) {
    LetConnects(ConnectOutcome::Fail);
    manager.TryConnectKelvirune(SECOND_GENERATION);
    stage.Run(2s);

    LetConnects(ConnectOutcome::Hang);
    EXPECT_EQ(manager.TryConnectKelvirune(SECOND_GENERATION), "SUCCESS");
    stage.Run(2s);
    SwitchBluetooth(false);
    EXPECT_FALSE(manager.TryStartScanning());
    SwitchBluetooth(true);

    LetConnects(ConnectOutcome::Succeed);
    Connect();
}

TEST_F(Connections, ForgettingDisconnectsOnlyThatHeadsetAndAMomentLater) {
    Connect();
    manager.ForgetKelvirune(OTHER);
    stage.Run(1s);
    manager.ForgetKelvirune(ENTRY);
    EXPECT_EQ(manager.savedKVConnections.RecentlyConnectedDevice(), nullptr);
    stage.Run(0.6s);
    EXPECT_TRUE(link.IsLinkReady());
    stage.Run(0.2s);
    EXPECT_FALSE(link.IsLinkReady());
}

TEST_F(Connections, ADisconnectThatTheUserOrTheAppAskedForIsSilentButTheNextBreakIsNot) {
    const std::pair<const char*, Action> asks[] = {{"logout", [&] { manager.ForceDisconnectKV(); }},
                                                   {"forgetting", [&] { manager.ForgetKelvirune(ENTRY); }}};
    for (const auto& [who, ask] : asks) {
        SCOPED_TRACE(who);
        Connect();
        ask();
        stage.Run(1s);
        EXPECT_FALSE(link.IsLinkReady());
        EXPECT_EQ(Prompt(), "");

        Connect();
        DropLink();
        EXPECT_EQ(Prompt(), "Popup_KelviruneDisconnected");
        stage.Tap(popUp->okButton->Owner());  // This scene has no signal check.
        stage.Run(1s);
        EXPECT_EQ(Prompt(), "");
    }
}

TEST_F(Connections, ALinkLostToBluetoothEndsHoweverItsPromptGoes) {
    const Action ways[] = {[&] { stage.Tap(popUp->okButton->Owner()); }, [&] { popUp->HidePopUp(); },
                           [&] { popUp->Owner().Destroy(); }};
    for (const Action& dismiss : ways) {
        Connect();
        SwitchBluetooth(false);
        EXPECT_EQ(Prompt(), "NoBluetooth\nPopUp_Bluetooth");
        dismiss();
        stage.Run(1s);
        EXPECT_EQ(link.GetConnectedKVAddress(), "");
        if (popUp) popUp->HidePopUp();
        SwitchBluetooth(true);
    }
}

}  // namespace
}  // namespace headset
