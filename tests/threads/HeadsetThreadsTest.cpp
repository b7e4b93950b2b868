/*
 * Drives the headset link from the test's thread while other threads deliver readings and
 * connection events to it. One test lets the simulated headband run on its own; the other has two
 * threads call the plugin's callbacks directly, in an order no real device would keep to. In both,
 * StepUntil advances the app and polls the link until a condition holds. Each launch ends in a
 * relaunch with callbacks possibly still under way.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "support/Headset.h"
#include "support/ScriptedPlugin.h"

namespace headset {
namespace {

using namespace support;
using namespace std::chrono_literals;
using namespace std::string_literals;
using enum ScriptedPlugin::Interface;

/// Steps until then. Nobody waits for the other threads, so the patience is in real time.
bool StepUntil(Stage& stage, const auto& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        stage.Step();
        // Leaves the other threads time to deliver something between two steps.
        std::this_thread::sleep_for(100us);
    }
    return true;
}

/// Reads one of each kind of published value, and returns whether the main ones have arrived.
bool Sample(BKV_Manager& link) {
    // These reads stand before the return so that they happen on each call: the chain of && below
    // stops at its first false term.
    const std::string texts = link.GetConnectedKVBattery() + link.GetConnectedKVVersion() + link.GetFWVER();
    const float others = link.GetAccel(1) + link.GetEEGImpedance()[0] + link.GetGammaReading(0) +
                         static_cast<float>(link.GetHeartRate()) + link.GetRawEEG()[0];
    return link.IsLinkReady() && link.GetAttention() > 0 && link.GetFrequencyBand(0, 0) > 0 &&
           link.GetChannelStatus(0) && !texts.empty() && others != 0;
}

/// Callbacks of every route, with packets whose values are all the same.
void Pester(const std::vector<platform::JavaRef>& proxies, int round) {
    // Each number in a packet is the round's, so a reader that finds two different numbers in one
    // grid has caught a mix of two packets.
    const auto value = static_cast<float>(round);
    proxies[EEG]->Call("EEG_GetABDT", Payload(std::vector(20, value)));
    proxies[EEG]->Call("EEG_GetImpedance", Payload(std::vector(4, value)));
    proxies[EEG]->Call("EEG_ChannelStatus", Payload(std::vector(4, true)));
    proxies[EEG]->Call("EEG_GetMCUID", "A rather long id, number " + std::to_string(round));
    proxies[EEG]->Call("commandACK", "ACK"s);
    proxies[SCAN]->Call("deviceFoundCB", "AA"s, "Kelvirune 1"s);
    proxies[FUNCTIONS]->Call("initializedFinished");
    proxies[FUNCTIONS]->Call("bluetoothStatusCallBack", round % 7 != 0);
    const char* const results[] = {"connectionSucceed", "connectionBroken", "connectionFail"};
    // Round 3 succeeds, round 4 breaks and round 5 fails, whatever the app has asked for.
    proxies[CONNECTION]->Call(results[round % 3], "AA"s, ""s);
}

TEST(HeadsetThreads, TheHeadbandRunsFreeWhileTheAppConnectsSamplesDisconnectsAndQuits) {
    Stage stage;
    stage.device.headband.runsFree = true;
    for (int launch = 0; launch < 3; ++launch) {
        BKV_Manager& link = AddHeadsetLink(stage);
        ASSERT_TRUE(StepUntil(stage, [&] { return link.IsInitCompleted() && link.IsBluetoothEnabled(); }));

        for (const char* connectId : {FIRST_GENERATION, SECOND_GENERATION}) {
            link.DisconnectKV();
            ASSERT_TRUE(StepUntil(stage, [&] { return link.GetConnectedKVAddress().empty(); }));
            ASSERT_TRUE(link.ConnectKV(connectId));
            ASSERT_TRUE(StepUntil(stage, [&] { return link.IsLinkReady(); }));
            link.SetReceiveEEG(true);
            int samples = 0;
            // Counts only the steps on which the main values were there; they need not follow one
            // another.
            ASSERT_TRUE(StepUntil(stage, [&] { return Sample(link) && ++samples == 200; }));
        }

        // Leaves the threads a backlog to deliver during the quit.
        for (int second = 0; second < 30; ++second) stage.device.headband.Advance(1);
        stage.Close();
        stage.Relaunch();
    }
}

TEST(HeadsetThreads, CallbacksInAnyOrderTearNoReadingAndOutliveQuitsAndKills) {
    Stage stage;
    ScriptedPlugin plugin(stage.device.phone.java);
    std::atomic<int> rounds = 0;
    const auto pester = [&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // There are no proxies to call until the app has made them. The threads share the
            // counter, so no two packets carry the same number, and the first is 1.
            if (const auto proxies = plugin.Proxies(); !proxies.empty()) Pester(proxies, ++rounds);
            std::this_thread::sleep_for(50us);
        }
    };
    // Declared after the plugin and the counter, so that they are stopped and joined before either
    // goes, even when an ASSERT leaves the test early.
    const std::jthread threads[] = {std::jthread(pester), std::jthread(pester)};

    for (int launch = 0; launch < 20; ++launch) {
        BKV_Manager& link = AddHeadsetLink(stage);
        int samples = 0;
        ASSERT_TRUE(StepUntil(stage, [&] {
            // A connect that is refused turns into a disconnect, so requests of both kinds keep
            // crossing the callbacks.
            if (link.IsInitCompleted() && !link.ConnectKV("AA")) link.DisconnectKV();
            link.GetConnectionState();
            const FiveBandGrid bands = link.GetFrequencyBand();
            const PerChannel<float> impedance = link.GetEEGImpedance();
            EXPECT_EQ(bands.front().front(), bands.back().back());
            EXPECT_EQ(impedance.front(), impedance.back());
            // Rounds start at 1, so a band above zero comes from a packet and not from the initial
            // state.
            return bands[0][0] > 0 && ++samples == 20;
        }));

        // Even launches quit before the relaunch; odd ones are killed without it.
        if (launch % 2 == 0) stage.Close();
        stage.Relaunch();
    }
}

}  // namespace
}  // namespace headset
