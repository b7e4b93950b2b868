/*
 * Adds the headband link to a stage and connects it by stepping frames until each condition holds.
 * AddHeadsetLink must come before ConnectHeadset, which finds the manager through its instance.
 */
#include "support/Headset.h"

#include <gtest/gtest.h>

#include "headset/link/BKV_BLE.h"
#include "headset/link/BKV_EEG.h"

namespace support {
namespace {

// Asks once more after the last frame, so a condition met just then still counts.
bool RunUntil(Stage& stage, const auto& isDone) {
    constexpr int PATIENCE = 10 / Stage::FRAME;
    for (int frame = 0; frame < PATIENCE && !isDone(); ++frame) stage.Step();
    return isDone();
}

}  // namespace

headset::BKV_Manager& AddHeadsetLink(Stage& stage) {
    stage.device.phone.bluetooth = standins::BluetoothState::On;
    stage.Add<headset::BKV_BLE>();
    stage.Add<headset::BKV_EEG>();
    return stage.Add<headset::BKV_Manager>();
}

void ConnectHeadset(Stage& stage, const std::string& connectId) {
    headset::BKV_Manager& link = *headset::BKV_Manager::instance;
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(RunUntil(stage, [&] { return link.IsInitCompleted(); })) << "The plug-in never started";
    ASSERT_TRUE(link.ConnectKV(connectId));
    ASSERT_TRUE(RunUntil(stage, [&] { return link.IsLinkReady(); })) << "No link to " << connectId;
    stage.Step();
}

}  // namespace support
