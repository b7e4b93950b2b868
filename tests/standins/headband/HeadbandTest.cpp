/*
 * Drives a simulated headband through the Java bridge as an app would, and checks the callbacks
 * that come back. App builds a phone and a headband, hands five listener proxies to the plug-in
 * and writes each callback into calls. A test steers the options or calls the plug-in, lets
 * simulated time pass with Wait, then reads the record through All, Last and MethodsOf. An
 * expectation must therefore follow a Wait long enough for its event.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>

#include "platform/EventQueue.h"
#include "standins/headband/Headband.h"
#include "standins/phone/Phone.h"

namespace standins {
namespace {

using platform::JavaArguments;
using platform::JavaRef;
using platform::JavaValue;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Floats = std::vector<float>;
using Text = std::string;

const Text SECOND = "D4:36:39:6B:1A:27";
const Text FIRST = "C1:5E:0A:93:7D:44";
constexpr float FRAME = 1.0f / 45;

/// The app's side of the bridge, which writes down every callback.
struct App {
    struct Call {
        Listener listener;
        Text method;
        JavaArguments arguments;

        bool operator==(const Call&) const = default;
    };

    App() { Launch(); }

    // A proxy's position in the argument list is its Listener value, so the two orders must agree.
    // Each lambda keeps a share of token, which makes the share count tell whether a proxy is
    // still held somewhere. One frame then passes so that the first callbacks can arrive.
    void Launch() {
        JavaArguments proxies;
        for (int i = 0; i < 5; ++i) {
            proxies.push_back(
                phone.java.MakeProxy("Listener", [this, i, held = token](auto method, auto given) {
                    Record({static_cast<Listener>(i), Text(method), given});
                    return JavaValue();
                }));
        }
        plugIn->Invoke("bluetoothInitialization", proxies);
        Wait(FRAME);
    }

    void Record(Call call) {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        // A boxed argument is replaced by its data field, so that tests can unpack plain contents
        // and compare them between runs.
        for (JavaValue& argument : call.arguments)
            if (const auto* box = std::get_if<JavaRef>(&argument)) argument = (*box)->Field("data");
        // Calls into the plug-in from within a callback, before mutex is taken, so that a plug-in
        // that cannot bear a nested call shows it here.
        if (call.method == "EEG_ChannelStatus") plugInClass->Call<Text>("GetEnvironmentData", 0);
        const std::scoped_lock lock(mutex);
        calls.push_back(std::move(call));
    }

    // Rounds to whole frames: Wait(1) makes 45 steps and Wait(FRAME) exactly one.
    void Wait(float seconds) {
        for (long i = std::lround(seconds / FRAME); i > 0; --i) headband.Advance(FRAME);
    }

    void Connect(const Text& address, int type = 0) {
        plugIn->Call("connectBT", address, type);
        Wait(1);
    }

    /// The first argument of each call of this method.
    template <class T>
    std::vector<T> All(std::string_view method) const {
        std::vector<T> values;
        for (const Call& call : calls)
            if (call.method == method) values.push_back(platform::Argument<T>(call.arguments, 0));
        return values;
    }

    template <class T>
    T Last(std::string_view method) const {
        const std::vector<T> values = All<T>(method);
        // With no values the index wraps round to the highest size, which at() answers with
        // std::out_of_range, so a callback that never came fails the test instead of reading past
        // the end.
        return values.at(values.size() - 1);
    }

    std::vector<Text> MethodsOf(Listener listener) const {
        std::vector<Text> methods;
        for (const Call& call : calls)
            if (call.listener == listener) methods.push_back(call.method);
        return methods;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    /// Each proxy holds a share of it.
    const std::shared_ptr<int> token = std::make_shared<int>();
    std::mutex mutex;
    std::vector<Call> calls;
    // Declared in order of need: phone refers to events and headband to phone. Destruction runs
    // backwards, so calls and mutex outlive both.
    platform::EventQueue events;
    Phone phone{{.bluetooth = BluetoothState::On}, events};
    Headband headband{{}, phone};
    const JavaRef plugInClass = phone.java.FindClass("com.brelin.BKVAndroidPlugin.MainActivity");
    const JavaRef plugIn = plugInClass->Call<JavaRef>("instance");
};

class HeadbandTest : public testing::Test, protected App {};

TEST_F(HeadbandTest, TheScanFollowsTheAdapterAndRefillsAfterAClearing) {
    EXPECT_THAT(MethodsOf(Listener::Functions),
                ElementsAre("initializedFinished", "bluetoothStatusCallBack"));
    // With the adapter off the scan finds nothing. Switching it on is enough for devices to
    // appear, without asking for the scan again.
    phone.bluetooth = BluetoothState::Off;
    plugIn->Call("startStopScanning", true);
    Wait(3);
    EXPECT_THAT(All<Text>("deviceFoundCB"), IsEmpty());

    phone.bluetooth = BluetoothState::On;
    Wait(1.5);
    EXPECT_THAT(All<bool>("bluetoothStatusCallBack"), ElementsAre(true, false, true));
    EXPECT_THAT(All<Text>("deviceFoundCB"), ElementsAre(SECOND, "E8:07:BF:52:C4:90", FIRST + "_BRELIN"));
    // A running scan reports its three devices anew within one frame: 3 + 3 = 6.
    plugIn->Call("clearBLEDeviceList");
    Wait(FRAME);
    EXPECT_EQ(All<Text>("deviceFoundCB").size(), 6u);

    plugIn->Call("startStopScanning", false);
    Wait(5);
    EXPECT_EQ(All<Text>("deviceFoundCB").size(), 6u);
}

TEST_F(HeadbandTest, OnlyTheFirstGenerationHasAnIdAndOnlyTheSecondAPulse) {
    Connect(FIRST);
    Wait(4);
    EXPECT_EQ(Last<Text>("GetKelviruneVersion"), "Kelvirune 1");
    // The id is asked for by the name that the scan gave, suffix included, while connecting took
    // the bare address.
    EXPECT_GE(plugIn->Call<Text>("grabMCUID", FIRST + "_BRELIN").size(), 8u);
    EXPECT_THAT(All<std::vector<int>>("PPG_GetRawData"), IsEmpty());

    plugIn->Call("disconnectBT", FIRST);
    Connect(SECOND);
    Wait(4);
    EXPECT_EQ(Last<Text>("GetKelviruneVersion"), "Kelvirune 2");
    EXPECT_EQ(plugIn->Invoke("grabMCUID", {SECOND}), JavaValue());
    EXPECT_NEAR(Last<std::vector<int>>("GetSPO2AndHeartRate").at(4), 75, 10);

    plugIn->Call("disconnectBT", SECOND);
    Connect("a sensor", 1);
    EXPECT_THAT(MethodsOf(Listener::Magene), ElementsAre("MAG_Data"));
}

TEST(Headband, ALinkEndsOnceAndIsSilentAfterwards) {
    const Text success = "connectionSucceed", broken = "connectionBroken", failure = "connectionFail";
    const auto nothing = [](App&) {};
    // Each case gets its own App, steered before it connects. The lambdas capture nothing, as they
    // must turn into plain function pointers. Not every ending is reported: an adapter switched
    // off gives no broken connection, and an attempt that hangs gives no callback at all.
    const struct {
        const char* name;
        HeadbandOptions options;
        void (*then)(App&);
        std::vector<Text> reports;
    } cases[] = {
        {"disconnect", {}, [](App& app) { app.plugIn->Call("disconnectBT", SECOND); }, {success, broken}},
        {"drop", {}, [](App& app) { app.headband.DropLink(); }, {success, broken}},
        {"drop by age", {.dropAfterSeconds = 1}, nothing, {success, broken}},
        {"adapter off", {}, [](App& app) { app.phone.bluetooth = BluetoothState::Off; }, {success}},
        {"refused", {.connect = ConnectOutcome::Fail}, nothing, {failure}},
        {"out of range", {.inRange = false}, nothing, {failure}},
        {"no answer", {.connect = ConnectOutcome::Hang}, nothing, {}},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.name);
        App app;
        app.headband.Steer([&](HeadbandOptions& options) { options = ending.options; });
        app.Connect(SECOND);
        ending.then(app);
        app.Wait(1);
        EXPECT_EQ(app.MethodsOf(Listener::Connection), ending.reports);
        app.calls.clear();
        app.Wait(3);
        EXPECT_TRUE(app.calls.empty());
    }
}

TEST_F(HeadbandTest, ACommandTakesEffectEvenWhenItsAcknowledgementIsLost) {
    Connect(SECOND);
    headband.Steer([](HeadbandOptions& options) { options.lostAcknowledgements = 1; });
    plugIn->Call("grabInputCommand", Text("COMMAND_AC_LEADOFF"));
    Wait(1);
    EXPECT_FALSE(All<Floats>("EEG_GetImpedance").empty());

    for (const Text command : {"COMMAND_STOP", "COMMAND_START", "COMMAND_DC_LEADOFF"})
        plugIn->Call("grabInputCommand", command);
    calls.clear();
    Wait(2);
    EXPECT_THAT(All<Text>("commandACK"), ElementsAre("COMMAND_START_ACK", "COMMAND_DC_LEADOFF_ACK"));
    EXPECT_THAT(All<Floats>("EEG_GetImpedance"), IsEmpty());
    // The AC command, then stop, start and DC: the log counts all four, including the one whose
    // acknowledgement was lost.
    EXPECT_EQ(headband.Status().commands.size(), 4u);
}

TEST_F(HeadbandTest, ContactSettlesAndFaultsShowInTheReadings) {
    Connect(SECOND);
    EXPECT_THAT(Last<std::vector<bool>>("EEG_ChannelStatus"), Each(false));
    plugIn->Call("grabInputCommand", Text("COMMAND_AC_LEADOFF"));
    Wait(4);
    EXPECT_THAT(Last<std::vector<bool>>("EEG_ChannelStatus"), Each(true));
    EXPECT_TRUE(Last<bool>("EEG_GetSignalReadyStatus"));
    EXPECT_GT(Last<Floats>("EEG_GetAccXYZ")[1], 0);
    EXPECT_EQ(std::ranges::count(plugInClass->Call<Text>("GetEnvironmentData", 0), ','), 14);

    headband.Steer([](HeadbandOptions& options) {
        // Assigning the whole struct also resets every option not named here. Impedance is given
        // in thousands: 850 reads as 850'000. The first channel keeps its contact despite that
        // value, while the second, with poor contact, reads false and above 800'000.
        options = {.weakLink = true, .upsideDown = true, .poorContact{false, true}, .impedance{850}};
    });
    Wait(1);
    const auto good = testing::AllOf(testing::Ge(100'000), testing::Le(800'000));
    EXPECT_THAT(Last<std::vector<bool>>("EEG_ChannelStatus"), ElementsAre(true, false, true, true));
    EXPECT_THAT(Last<Floats>("EEG_GetImpedance"), ElementsAre(850'000, testing::Gt(800'000), good, good));
    EXPECT_LT(Last<Floats>("EEG_GetAccXYZ")[1], 0);
    EXPECT_FALSE(Last<bool>("EEG_GetConnectionStatus"));
}

TEST_F(HeadbandTest, AScriptPlaysOnlyWhileTheStreamIsOnAndHoldsItsLastValue) {
    headband.Steer([](HeadbandOptions& options) {
        options.scripts = {{Reading::Relaxation, {0.25f, 1.7f}}, {Reading::Theta, {0.5f}}};
    });
    Connect(SECOND);
    Wait(3);
    plugIn->Call("startStopEEG", true);
    Wait(2.5);
    plugIn->Call("startStopEEG", false);
    Wait(3);
    // Three reports fit into the 2.5 seconds of streaming, and none come in the three seconds
    // before or after. The script has two values, so the third report repeats 1.7, which also
    // shows that a value above 1 is not clamped.
    EXPECT_THAT(All<float>("EEG_GetRelaxation"), ElementsAre(0.25f, 1.7f, 1.7f));
    EXPECT_EQ(Last<Floats>("EEG_GetABDT").at(1), 0.5f);
    // The first element spells out std::pair, as the type of the bare braces after it is deduced
    // from it.
    for (const auto& [method, size] : {std::pair{"EEG_GetABDT", 20u},
                                       {"EEG_GetABDTRaw", 36u},
                                       {"EEG_GetABDTNorm", 36u},
                                       {"EEG_GetRawDataFloat", 1000u},
                                       {"EEG_GetFilteredData", 1000u}})
        EXPECT_EQ(Last<Floats>(method).size(), size) << method;
}

TEST(Headband, ARunRepeatsExactlyForItsSeed) {
    const auto record = [](int seed) {
        App app;
        app.headband.Steer([&](HeadbandOptions& options) { options.seed = seed; });
        app.plugIn->Call("startStopScanning", true);
        app.Connect(SECOND);
        app.plugIn->Call("startStopEEG", true);
        app.Wait(900);
        return app.calls;
    };
    const auto first = record(1);
    // A plain truth check keeps a failure from printing both records, which cover 900 seconds
    // each.
    EXPECT_TRUE(first == record(1));
    EXPECT_FALSE(first == record(2));
}

TEST_F(HeadbandTest, ClosingTheAppLetsGoOfItAndTheNextLaunchStartsAfresh) {
    headband.runsFree = true;
    Connect(SECOND);
    plugIn->Call("startStopEEG", true);
    Wait(30);
    headband.CloseApp();
    // The one share left is App's own, so every proxy, with the pointer to App that it captured,
    // is gone.
    EXPECT_EQ(token.use_count(), 1);

    // The app's last words, from its destructors.
    plugIn->Call("startStopScanning", true);
    plugIn->Call("connectBT", SECOND, 0);
    calls.clear();
    headband.runsFree = false;
    Wait(2);
    EXPECT_TRUE(calls.empty());

    Launch();
    Wait(2);
    // Just the two callbacks of a launch: neither the old link nor the scan and connection asked
    // for after closing carry over.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THAT(MethodsOf(Listener::Functions),
                ElementsAre("initializedFinished", "bluetoothStatusCallBack"));
}

}  // namespace
}  // namespace standins
