/*
 * Drives the headset link through a ScriptedPlugin in place of the Java Bluetooth plugin: tests
 * set its answers, send callbacks through it and look at the calls it received. Listeners hear of
 * a callback on a later frame, so most reports go through a helper that also steps the stage.
 * LinkStart leaves the link before its start-up, Link completes it, and both gather the connection
 * events in order. From connected to ready takes about a second and a half of simulated time,
 * hence the runs after Connect. The last test uses the stage's own simulated headbands instead.
 */
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "headset/link/BKV_BLE.h"
#include "support/Headset.h"
#include "support/ScriptedPlugin.h"

namespace headset {
namespace {

using namespace support;
using namespace std::chrono_literals;
using namespace std::string_literals;
using enum KVConnectionState;
using enum ScriptedPlugin::Interface;
using platform::JavaValue;
using testing::ElementsAre;
using testing::IsEmpty;
using Floats = std::vector<float>;
using Ints = std::vector<int>;

const std::string ADDRESS = "AA:BB:CC:DD";
const std::string TAGGED = ADDRESS + "_BRELIN";

JavaValue Refuse() {
    throw platform::JavaError("java.lang.SecurityException");
}

// Each value equals its index, so a reading shows which element it came from.
Floats Counting(std::size_t count) {
    Floats values(count);
    std::iota(values.begin(), values.end(), 0.0f);
    return values;
}

class LinkStart : public testing::Test {
protected:
    LinkStart() {
        link.connectionSuccessfulCallback.Add(link, [this] { events.push_back("success"); });
        link.connectionBrokenCallback.Add(link, [this] { events.push_back("broken"); });
        link.connectionFailedCallback.Add(link, [this] { events.push_back("failed"); });
        link.bluetoothTurnedOffCallback.Add(link, [this] { events.push_back("off"); });
    }

    void Start() {
        stage.RunFrames(2);
        Report(FUNCTIONS, "initializedFinished");
    }

    /// A callback, and the frame that takes it in.
    void Report(ScriptedPlugin::Interface interface, const std::string& method,
                const platform::JavaArguments& arguments = {}) {
        plugin.Send(interface, method, arguments);
        stage.Step();
    }

    Stage stage;
    ScriptedPlugin plugin{stage.device.phone.java};
    BKV_Manager& link = AddHeadsetLink(stage);
    std::vector<std::string> events;
};

class Link : public LinkStart {
protected:
    Link() { Start(); }

    void Request(const std::string& connectId = ADDRESS) {
        EXPECT_TRUE(link.ConnectKV(connectId));
        stage.Step();
    }

    // Leaves the link connected but not yet ready: the id is still to be settled, and tests run
    // the stage on for that.
    void Connect(const std::string& connectId = ADDRESS) {
        Request(connectId);
        Report(CONNECTION, "connectionSucceed", {ADDRESS + "<0>", 0});
    }

    void Send(const std::string& method, JavaValue value) { Report(EEG, method, {std::move(value)}); }
    void SendArray(const std::string& method, JavaValue array) { Send(method, Payload(std::move(array))); }
};

TEST_F(LinkStart, WaitsForTheLocationPermissionAndThenStartsOnce) {
    stage.device.phone.permissions.SetAll(standins::PermissionState::WillAccept);
    stage.RunFrames(2);
    EXPECT_THAT(plugin.Proxies(), IsEmpty());

    stage.device.phone.permissions.SetAll(standins::PermissionState::Granted);
    link.Init();
    link.Init();
    Start();
    Report(FUNCTIONS, "bluetoothStatusCallBack", {false});
    EXPECT_TRUE(link.IsInitCompleted());
    EXPECT_THAT(plugin.Calls("setReceiverName"), ElementsAre(BKV_BLE::instance->Owner().Name()));
    EXPECT_EQ(plugin.Calls("bluetoothInitialization").size(), 1u);
    EXPECT_THAT(events, ElementsAre("off"));
}

TEST_F(LinkStart, InitialisesDirectlyWhenTheUsualWayFails) {
    plugin.answers["setContext"] = Refuse;
    Start();
    EXPECT_TRUE(link.IsInitCompleted());
    EXPECT_EQ(stage.Logged("SecurityException"), 1);
}

TEST_F(LinkStart, WithoutThePluginEveryCallHasADefault) {
    // Registers the plugin's class by name alone. The calls below then fall back to defaults,
    // among them a granted permission, and the missing plugin is logged once although several
    // calls need it.
    stage.device.phone.java.RegisterClass({"com.brelin.BKVAndroidPlugin.MainActivity"});
    stage.RunFrames(2);
    link.ConnectKV(ADDRESS);
    stage.Step();
    EXPECT_EQ(link.GetConnectionState(), NOTCONNECTED);
    EXPECT_EQ(BKV_BLE::instance->getBluetoothVersion(), "");
    EXPECT_EQ(BKV_BLE::instance->getMCUID(ADDRESS), std::nullopt);
    EXPECT_TRUE(BKV_BLE::instance->isBluetoothPermissionGranted());
    EXPECT_EQ(stage.Logged("BLEConstants.blePlugin is null"), 1);
}

TEST_F(Link, ListsEachHeadbandOnceAndStartsAfreshEverySixSeconds) {
    plugin.answers["getBluetoothVersion"] = [] { return "4.2"s; };
    Report(SCAN, "deviceFoundCB", {"B"s, "Kelvirune 2"s});
    Report(SCAN, "deviceFoundCB", {"A"s, "Kelvirune 1"s});
    plugin.answers["getBluetoothVersion"] = [] { return "5.0"s; };
    Report(SCAN, "deviceFoundCB", {"B"s, "Kelvirune 2"s});
    Report(SCAN, "deviceFoundCB", {"A"s, "Renamed"s});
    stage.Run(5s);
    // The pairs come out sorted by address, not in the order found. The later report of A does not
    // rename it, and neither a repeat nor a different Bluetooth version adds a second entry.
    EXPECT_THAT(link.GetScannedKelviruneList(),
                ElementsAre(StringPair{"A", "Kelvirune 1"}, StringPair{"B", "Kelvirune 2"}));

    stage.device.clock.Advance(1);
    stage.Step();
    EXPECT_THAT(link.GetScannedKelviruneList(), IsEmpty());
}

TEST_F(Link, GoesThroughEveryStateAndAnnouncesSuccessTwice) {
    // Replaced by the next request before a frame has run, so it never reaches the plugin.
    link.ConnectKV("11:22_MAGENE");
    Request();
    EXPECT_THAT(plugin.Calls("connectBT"), ElementsAre(ADDRESS + " 0"));
    EXPECT_EQ(link.GetConnectionState(), CONNECTING);
    EXPECT_FALSE(link.ConnectKV("other"));

    // Sent without a step: the state is already CONNECTED_NOADDRESS before a frame has taken the
    // report in.
    plugin.Send(CONNECTION, "connectionSucceed", {ADDRESS + "<0>", 0});
    EXPECT_EQ(link.GetConnectionState(), CONNECTED_NOADDRESS);
    Report(CONNECTION, "connectionSucceed", {ADDRESS, 0});
    stage.Run(1.4s);
    EXPECT_EQ(link.GetConnectionState(), CONNECTED_NOID);
    EXPECT_EQ(link.GetConnectedKVAddress(), ADDRESS + '@' + ADDRESS);
    // Ignored because the id is not settled yet: startStopEEG is called once in this test, after
    // the link is ready.
    link.SetReceiveEEG(true);
    EXPECT_FALSE(link.GetReceiveEEGState());

    stage.Run(0.2s);
    EXPECT_THAT(events, ElementsAre("success", "success"));
    EXPECT_EQ(link.GetConnectedKVMCUID(), ADDRESS);
    EXPECT_EQ(link.GetConnectingKVAddress(), "");
    link.SetReceiveEEG(true);
    EXPECT_THAT(plugin.Calls("startStopEEG"), ElementsAre("true"));
}

TEST_F(Link, AsksTheFirstGenerationUntilItsIdIsLongEnough) {
    // Seven characters are too short, so the link asks again, twice within 2.2 s; the eight
    // characters given later are accepted.
    plugin.answers["grabMCUID"] = [] { return "1234567"s; };
    Connect(TAGGED);
    Send("GetKelviruneVersion", "1"s);
    stage.Run(2.2s);
    EXPECT_THAT(plugin.Calls("grabMCUID"), ElementsAre(TAGGED, TAGGED));
    EXPECT_EQ(link.GetConnectionState(), CONNECTED_NOID);

    plugin.answers["grabMCUID"] = [] { return "12345678"s; };
    stage.Run(0.5s);
    EXPECT_TRUE(link.IsLinkReady());
    EXPECT_EQ(link.GetConnectedKVMCUID(), "12345678");
}

TEST_F(Link, KeepsAnIdThatTheHeadbandSendsUnasked) {
    Connect();
    stage.Run(1.2s);
    Send("EEG_GetMCUID", "FROM-THE-HEADBAND"s);
    // An empty id must not erase the one already received, nor may the address replace it when the
    // link becomes ready.
    Send("EEG_GetMCUID", ""s);
    stage.Run(1s);
    EXPECT_TRUE(link.IsLinkReady());
    EXPECT_EQ(link.GetConnectedKVMCUID(), "FROM-THE-HEADBAND");
}

TEST_F(Link, ADisconnectJustBeforeTheIdIsNeverAnnouncedAsReady) {
    Connect();
    stage.Run(1.2s);
    // The id would be settled at about 1.5 s. The disconnect at 1.2 s must stop that step, or a
    // second success would follow.
    link.DisconnectKV();
    stage.Run(1s);
    EXPECT_THAT(events, ElementsAre("success"));
}

TEST_F(Link, ABrokenLinkIsForgottenAndAnnouncedOnce) {
    Connect(TAGGED);
    stage.Run(2s);
    Send("EEG_GetBattery", "87"s);
    link.SetReceiveEEG(true);
    EXPECT_EQ(link.GetConnectedKVBattery(), "87");

    link.DisconnectKV();
    EXPECT_THAT(plugin.Calls("disconnectBT"), ElementsAre(ADDRESS));
    for (int i = 0; i < 2; ++i) Report(CONNECTION, "connectionBroken", {ADDRESS + "<0>", 0});
    EXPECT_THAT(events, ElementsAre("success", "success", "broken"));
    EXPECT_EQ(link.GetConnectedKVAddress() + link.GetConnectedKVMCUID() + link.GetConnectedKVBattery(), "");
    EXPECT_FALSE(link.GetReceiveEEGState());
}

TEST_F(Link, NoFailedAttemptStaysPending) {
    const auto fail = [&] {
        // The second argument, a reason in another test, is null here and must not stop the
        // failure from being handled.
        plugin.Send(CONNECTION, "connectionFail", {ADDRESS, JavaValue()});
        return JavaValue();
    };
    // The second and third attempts leave an answer behind that the next one replaces or clears,
    // so the order matters. The last is accepted by ConnectKV and fails afterwards for want of a
    // known family.
    const std::pair<const char*, Action> attempts[] = {
        {"reported later", [&] { Request(), fail(); }},
        {"reported before the call returns", [&] { plugin.answers["connectBT"] = fail, Request(); }},
        {"thrown", [&] { plugin.answers["connectBT"] = Refuse, Request(); }},
        {"an unknown family", [&] { plugin.answers.clear(), Request(ADDRESS + "_OTHER"); }},
    };
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        attempt();
        stage.Step();
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("failed"));
        EXPECT_EQ(link.GetConnectionState(), NOTCONNECTED);
        EXPECT_EQ(link.GetConnectingKVAddress(), "");
    }
}

TEST_F(Link, LateReportsOfAFailedAttemptDoNotSpoilTheNext) {
    Request("11:22");
    Report(CONNECTION, "connectionFail", {"11:22"s, "timed out"s});
    // A success for an attempt already given up is answered with a disconnect and not announced.
    Report(CONNECTION, "connectionSucceed", {"11:22<0>"s, 0});
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_THAT(plugin.Calls("disconnectBT"), ElementsAre("11:22"));
    EXPECT_EQ(link.GetConnectionState(), NOTCONNECTED);

    // Arrives while nothing is connected, so it must not become the id of the next link.
    Send("EEG_GetMCUID", "OF-THE-FAILED-ONE"s);
    Connect();
    stage.Run(2s);
    EXPECT_EQ(link.GetConnectedKVAddress(), ADDRESS + '@' + ADDRESS);
    EXPECT_EQ(link.GetConnectedKVMCUID(), ADDRESS);
}

TEST_F(Link, CancellingAnAttemptFailsItAtOnce) {
    Request("11:22_MAGENE");
    // No frame is stepped, so the failure is announced within the call. The tagged family passes 1
    // to connectBT, where an untagged address passes 0.
    link.DisconnectKV();
    EXPECT_THAT(plugin.Calls("connectBT"), ElementsAre("11:22 1"));
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_EQ(link.GetConnectionState(), NOTCONNECTED);
}

TEST_F(Link, BluetoothGoingOffEndsTheLinkAndTheScan) {
    Connect();
    Report(FUNCTIONS, "bluetoothStatusCallBack", {false});
    EXPECT_THAT(events, ElementsAre("success", "off"));
    EXPECT_EQ(link.GetConnectionState(), NOTCONNECTED);
    EXPECT_FALSE(link.IsScanning());

    Report(FUNCTIONS, "bluetoothStatusCallBack", {true});
    EXPECT_TRUE(link.IsBluetoothEnabled() && link.IsScanning());
}

TEST_F(Link, HandsCallsOverInOrderAndSurvivesOneThatThrows) {
    link.onCommandAcknowledged.Add(link, [&](const std::string& text) { events.push_back(text); });
    plugin.Send(EEG, "commandACK", {"one"s});
    plugin.Send(EEG, "commandACK", {"two"s});
    // The exception ends this frame's hand-over, so the third text waits for the next step instead
    // of being lost.
    link.QueueInvoke([] { throw std::runtime_error("failed"); });
    plugin.Send(EEG, "commandACK", {"three"s});
    EXPECT_THAT(events, IsEmpty());

    stage.Step();
    EXPECT_THAT(events, ElementsAre("one", "two"));
    stage.Step();
    EXPECT_THAT(events, ElementsAre("one", "two", "three"));
    EXPECT_THAT(stage.TakeEscaped(), ElementsAre("failed"));
}

TEST_F(Link, MentalStatesAreCappedAndNeedAReadySignal) {
    Send("EEG_GetAttention", 0.5f);
    EXPECT_EQ(link.GetAttention(), 0);

    Send("EEG_GetSignalReadyStatus", true);
    Send("EEG_GetAttention", 1.7f);
    Send("EEG_GetRelaxation", -0.2f);
    Send("EEG_GetRelaxation", NAN);
    Send("EEG_GetMentalWorkload", -0.3f);
    // 1.7 is capped to 1. Relaxation may be negative, so -0.2 stays, and the NaN after it is
    // ignored, while workload stops at 0.
    EXPECT_EQ(link.GetAttention(), 1);
    EXPECT_EQ(link.GetRelaxation(), -0.2f);
    EXPECT_EQ(link.GetMentalWL(), 0);
}

TEST_F(Link, ABadPacketLeavesTheLastGoodOne) {
    // The size is the full length of the stream's packet, and expected is the flat index that is
    // read: row 2, column 3 of a table nine wide is 2 x 9 + 3 = 21.
    struct Stream {
        const char* method;
        std::size_t size;
        std::function<float()> read;
        float expected;
    };
    const Stream streams[] = {
        {"EEG_GetABDT", 20, [&] { return link.GetFrequencyBand(1, 0); }, 5},
        {"EEG_GetABDTRaw", 36, [&] { return link.GetRawFrequencyBand(2, 3); }, 21},
        {"EEG_GetABDTNorm", 36, [&] { return link.GetNormFrequencyBand(3, 8); }, 35},
        {"EEG_GetImpedance", 4, [&] { return link.GetEEGImpedance()[2]; }, 2},
        {"EEG_GetAccXYZ", 9, [&] { return link.GetAccel(7); }, 7},
        {"EEG_GetRawDataFloat", 1000, [&] { return link.GetRawEEG()[998]; }, 998},
        {"EEG_GetFilteredData", 1000, [&] { return link.GetFilteredEEG()[1]; }, 1},
    };
    for (const auto& [method, size, read, expected] : streams) {
        SCOPED_TRACE(method);
        SendArray(method, Counting(size + 1));
        SendArray(method, Counting(size));
        // None of these may change the reading: an empty array, one value too few, NaN, integers
        // in place of floats, and null. A null object and a missing argument follow.
        for (const JavaValue& bad : {JavaValue(Floats()), JavaValue(Floats(size - 1, -1)),
                                     JavaValue(Floats(size, NAN)), JavaValue(Ints(size)), JavaValue()})
            SendArray(method, bad);
        Send(method, platform::JavaRef());
        Report(EEG, method);
        EXPECT_EQ(read(), expected);
    }

    // A packet of three values is also taken, although eight were refused above. It replaces the
    // first three only, so index 7 keeps its old value.
    SendArray("EEG_GetAccXYZ", Floats{0, -1, 0});
    EXPECT_EQ(link.GetAccel(1), -1);
    EXPECT_EQ(link.GetAccel(7), 7);
    // Index 9 is past the end and gives 999. For the bands, (0, 5) must not spill over into row 1,
    // whose first value sits at flat index 5.
    EXPECT_EQ(link.GetAccel(9), 999);
    EXPECT_EQ(link.GetFrequencyBand(-1, 0) + link.GetFrequencyBand(0, 5), 0);
}

TEST_F(Link, ReadsThePulseFromEitherPacket) {
    // In the packet of five, the last two values win: 98 and 64 replace 95 and 70. Packets of two
    // values or none leave the old readings, and a status of 0 clears all three.
    const std::pair<Ints, Ints> cases[] = {
        {{97, 72, 1}, {97, 72, 1}}, {{95, 70, 1, 98, 64}, {98, 64, 1}}, {{90, 60}, {98, 64, 1}},
        {{}, {98, 64, 1}},          {{97, 72, 0}, {0, 0, 0}},
    };
    for (const auto& [packet, expected] : cases) {
        SendArray("GetSPO2AndHeartRate", packet);
        EXPECT_EQ((Ints{link.GetSPO2(), link.GetHeartRate(), link.GetPPGStatus()}), expected);
    }

    // The latest complete pair is kept, a lone value is ignored, and reading takes the pair away.
    for (const Ints& packet : {Ints{1, 2}, Ints{3, 4}, Ints{5}}) SendArray("PPG_GetRawData", packet);
    EXPECT_THAT(link.GetRawPPG(), ElementsAre(Ints{3, 4}));
    EXPECT_THAT(link.GetRawPPG(), IsEmpty());
}

TEST_F(Link, AContactPacketAlsoFetchesTheEnvironment) {
    plugin.answers["GetEnvironmentData"] = [] { return "g,1,2,3,4.5,m,NaN,6,7,8,h,9,10,11,12"s; };
    SendArray("EEG_ChannelStatus", std::vector{false, true, false, false});
    plugin.answers["GetEnvironmentData"] = Refuse;
    // A contact packet needs exactly four flags; those of 3 and 5 are dropped, or channel 0 would
    // read true.
    for (const std::size_t size : {3, 5}) SendArray("EEG_ChannelStatus", std::vector(size, true));
    // One string is a value short and the other ends in something that is no number. If either
    // were taken, mean reading 0 would be 1.
    Send("EEG_GetEnvironmentData", "g,0,0,0,0,m,1,0,0,0,h,0,0,0"s);
    Send("EEG_GetEnvironmentData", "g,0,0,0,0,m,1,0,0,0,h,0,0,0,x"s);

    EXPECT_TRUE(link.GetChannelStatus(1));
    EXPECT_FALSE(link.GetChannelStatus(0) || link.GetChannelStatus(4));
    EXPECT_THAT((Floats{link.GetGammaReading(3), link.GetMeanReading(0), link.GetMeanReading(1),
                        link.GetFiftySixtyReading(3)}),
                ElementsAre(4.5f, 0, 6, 12));
}

TEST_F(Link, AListenerThatThrowsDoesNotReachThePlugin) {
    std::vector<Floats> heard;
    BKV_SDK_ANDROID::EEGController::assignMageneDataDelegate([&](const Floats& values) {
        heard.push_back(values);
        throw std::runtime_error("failed");
    });
    // The first text has one number too many and stray spaces, and its first four values are kept.
    // Too few numbers, or one that cannot be read, drop the whole text.
    for (const char* text : {"1.5> 2 >3.25>4>5", "1>2>3", "1>2>x>4"}) Report(MAGENE, "MAG_Data", {text});
    EXPECT_THAT(heard, ElementsAre(Floats{1.5f, 2, 3.25f, 4}));
}

TEST_F(Link, WritesRawPacketsToAFileOnRequest) {
    SendArray("EEG_GetRawDataFloat", Floats{7});
    link.WriteEEGToFile = true;
    // Noon and midnight, counted from nine in the morning: both print as 12, told apart by PM and
    // AM. Packets of two values are too short to become a reading but are still written.
    for (const auto sinceNine : {3h + 4min + 5s, 15h + 0s}) {
        stage.device.clock.SetUtcNow(standins::VirtualClock::START + sinceNine);
        SendArray("EEG_GetRawDataFloat", Floats{1.5f, -2});
    }
    EXPECT_EQ(stage.device.files.Read(stage.device.files.DataFolder() + "/App/eeg.csv"),
              "12:04:05 PM,1.5,-2,\n12:00:00 AM,1.5,-2,\n");
}

TEST_F(Link, ARelaunchStartsAfreshAndIgnoresTheOldProxies) {
    Request();
    // Kept so that callbacks can be sent to the former launch's proxies, which must not reach the
    // new link. The fixture's link belongs to that launch too, so the checks use fresh.
    const std::vector<platform::JavaRef> old = plugin.Proxies();
    stage.Relaunch();
    BKV_Manager& fresh = AddHeadsetLink(stage);
    Start();

    old[CONNECTION]->Invoke("connectionSucceed", {ADDRESS, 0});
    old[EEG]->Invoke("EEG_GetBattery", {"87"s});
    EXPECT_TRUE(fresh.IsInitCompleted());
    EXPECT_EQ(fresh.GetConnectionState(), NOTCONNECTED);
    EXPECT_EQ(fresh.GetConnectedKVBattery(), "");
    EXPECT_TRUE(fresh.ConnectKV(ADDRESS));
}

TEST(LinkToTheStandIn, BothGenerationsConnectAndStream) {
    Stage stage;
    BKV_Manager& link = AddHeadsetLink(stage);
    // The second generation has its connect id as its MCUID, while the first reports the one from
    // the headband's options. One link serves both in turn, so the disconnect must leave it ready
    // for another connection.
    for (const auto& [connectId, mcuid] :
         {std::pair<std::string, std::string>{SECOND_GENERATION, SECOND_GENERATION},
          {FIRST_GENERATION, standins::HeadbandOptions().mcuId}}) {
        ConnectHeadset(stage, connectId);
        link.SetReceiveEEG(true);
        stage.Run(10s);
        EXPECT_EQ(link.GetConnectedKVMCUID(), mcuid);
        EXPECT_GT(link.GetRelaxation(), 0);
        EXPECT_GT(link.GetFrequencyBand(0, 0), 0);

        link.DisconnectKV();
        stage.Run(1s);
        EXPECT_EQ(link.GetConnectedKVAddress(), "");
    }
    EXPECT_EQ(stage.Logged("dropped"), 0);
}

}  // namespace
}  // namespace headset
