/*
 * Connects the plug-in's measurements to the listener slots. The table in EEGDelegateInterface
 * binds each Java method name to a slot through a small adapter, which forwards the payload, caps
 * it, inspects it or reshapes it into a grid. An adapter that finds a payload unusable throws
 * before it reaches the slot, and the caller in CallbackInterface logs the loss, so listeners are
 * spared incomplete packets. Requests go the other way through the plug-in that BLEController
 * holds, and come to nothing while there is none.
 */
#include "headset/sdk/EEGController.h"

#include <algorithm>

#include "engine/PerLaunch.h"
#include "formats/Numbers.h"
#include "formats/Text.h"
#include "headset/Prelude.h"
#include "headset/sdk/BLEController.h"
#include "headset/sdk/CallbackInterface.h"
#include "headset/sdk/LogWords.h"

namespace headset::BKV_SDK_ANDROID {
namespace {

constexpr std::size_t MAGENE_VALUES = 4;

PerLaunch<EEGController> instance;

const BLEController::Android_BLE& Plugin() {
    return BLEController::getInstance().Plugin();
}

void RequireSize(const auto& values, std::size_t size) {
    // A minimum, not an exact size: longer payloads pass. The callers index or copy without
    // further checks and depend on this one.
    if (values.size() < size) throw platform::JavaError("too few values");
}

template <class T>
CallbackMethod AsReceived(const ListenerSlot<Callback<T>>& slot) {
    // The slot is captured by reference, which holds because the slots belong to the controller
    // whose gate guards the callback.
    return [&slot](const T& payload) { slot.Call(payload); };
}

/// `inspect` sees the payload first, and drops it by throwing.
template <class T>
CallbackMethod Inspected(const ListenerSlot<Callback<T>>& slot, auto inspect) {
    return [&slot, inspect](const T& payload) {
        inspect(payload);
        slot.Call(payload);
    };
}

CallbackMethod CappedAtOne(const ListenerSlot<Callback<float>>& slot) {
    // Only the upper end is limited: 1.2 becomes 1, while -0.1 passes unchanged. NaN does not get
    // this far, as unpacking rejects it.
    return [&slot](float value) { slot.Call(std::min(value, 1.0f)); };
}

void LogGains(const std::vector<float>& gains) {
    // Beyond guarding the log line, this decides whether the listener hears of the packet: two
    // gains throw here, and Inspected then skips the slot. With five, three are logged and all
    // five are forwarded.
    RequireSize(gains, 3);
    LogDebug("EEG_GetCalibrationParameters = {} {} {}", gains[0], gains[1], gains[2]);
}

void LogPulse(const std::vector<int>& values) {
    RequireSize(values, 2);
    LogDebug("GetSPO2AndHeartRate = {} {}", values[0], values[1]);
}

void LogContact(const std::vector<bool>& flags) {
    RequireSize(flags, EEGConstants::NUM_CHANNELS);
    LogDebug("EEG_ChannelStatus = {0} {1} {2} {3}", TrueOrFalse(flags[0]), TrueOrFalse(flags[1]),
             TrueOrFalse(flags[2]), TrueOrFalse(flags[3]));
}

void LogVersion(const std::string& version) {
    LogDebug("KelviruneDLL GetKelviruneVersion version={}", version);
}

}  // namespace

// The time of construction stands in for a previous packet, so the first interval logged is the
// time since then.
EEGController::EEGController() : clock(Device().clock), last200msPacket(clock.UtcNow()) {}

EEGController& EEGController::getInstance() {
    return *instance;
}

void EEGController::assignMageneDataDelegate(btFloatArrayCallback listener) {
    LogDebug("assignMageneDataDelegate");
    getInstance().btMageneDataDelegate.Set(std::move(listener));
}

void EEGController::EEG_StartReceiving() {
    Plugin().Call("startStopEEG", {true});
    // Logged whether or not the plug-in took the request.
    LogDebug("EEG_Start Android");
}

void EEGController::EEG_StopReceiving() {
    Plugin().Call("startStopEEG", {false});
    LogDebug("EEG_Stop Android");
}

std::string EEGController::GetEnvironmentData(int id) {
    return ResultAs<std::string>(Plugin().CallStatic("GetEnvironmentData", {id})).value_or("");
}

CallbackInterface EEGController::EEGDelegateInterface() {
    const auto logInterval = [this](const auto&) { LogPacketInterval(); };
    // The keys must match the Java method names exactly, since a name without an entry is silently
    // ignored. The payload type of each slot also fixes what is unpacked, so changing a slot's
    // type changes which Java arguments are accepted.
    CallbackInterface::Methods methods{
        {"EEG_GetAttention", CappedAtOne(btAttentionValueDelegate)},
        {"EEG_GetRelaxation", CappedAtOne(btRelaxationValueDelegate)},
        {"EEG_GetMentalWorkload", CappedAtOne(btMentalWLValueDelegate)},
        {"EEG_GetABDT", AsGrid(parseABDT, btABDTValueDelegate)},
        {"EEG_GetABDTRaw", AsGrid(parseABDTRaw, btABDTRawValueDelegate)},
        {"EEG_GetABDTNorm", AsGrid(parseABDTNorm, btABDTNormValueDelegate)},
        {"EEG_GetABDTNormReref", AsGrid(parseABDTNormReref, btABDTNormRerefValueDelegate)},
        {"EEG_GetRawData", AsReceived(btRawValueDelegate)},
        {"EEG_GetRawDataFloat", AsReceived(btRawValueFloatDelegate)},
        {"EEG_GetRawData200ms", Inspected(btRawValue200msDelegate, logInterval)},
        {"EEG_GetFilteredData", AsReceived(btFilteredValueFloatDelegate)},
        {"EEG_GetDirection", AsReceived(btDirectionDelegate)},
        {"OTA_GetUploadingProgress", AsReceived(btOTAUploadingProgressDelegate)},
        {"commandACK", AsReceived(btCommandACKDelegate)},
        {"OTA_GetResult", AsReceived(btOTAResultDelegate)},
        {"EEG_GetCalibrationParameters", Inspected(btCalibrationParametersDelegate, LogGains)},
        {"PPG_GetRawData", AsReceived(btPPGValueDelegate)},
        {"GetSPO2AndHeartRate", Inspected(btSPO2AndHeartRateDelegate, LogPulse)},
        {"EEG_GetImpedance", AsReceived(btEEGImpedanceDelegate)},
        {"EEG_GetEnvironmentData", AsReceived(btEnvironmentDataDelegate)},
        {"EEG_GetAccXYZ", AsReceived(btAccValueDelegate)},
        {"EEG_GetConnectionStatus", AsReceived(btConnectionStatusDelegate)},
        {"EEG_GetSignalReadyStatus", AsReceived(btSignalReadyStatusDelegate)},
        {"EEG_GetFirmWareVersion", AsReceived(btFWVERDelegate)},
        {"EEG_GetMCUID", AsReceived(btMCIDCallback)},
        {"GetKelviruneVersion", Inspected(btKelviruneVersionCallback, LogVersion)},
        {"EEG_GetBattery", AsReceived(batteryCallBack)},
        {"EEG_ChannelStatus", Inspected(btChannelOkDelegate, LogContact)},
    };
    return {"EEGDelegateInterface", gate, std::move(methods)};
}

CallbackInterface EEGController::MageneDelegateInterface() {
    return {
        "MageneDelegateInterface", gate, {{"MAG_Data", [this](const std::string& text) { MAG_Data(text); }}}};
}

template <std::size_t BANDS>
CallbackMethod EEGController::AsGrid(BandGrid<BANDS>& grid,
                                     const ListenerSlot<Callback<BandGrid<BANDS>>>& slot) {
    return [this, &grid, &slot](const std::vector<float>& values) {
        // The values lie channel after channel: with five bands, band 3 of channel 2 is at 2 * 5 +
        // 3 = 13, and 4 * 5 = 20 values are needed; with nine bands it is 36. Checking before the
        // copy leaves the last grid intact when a packet is too short.
        RequireSize(values, grid.size() * BANDS);
        // Held through the listener's call as well, so that a packet on another thread cannot
        // overwrite the grid while it is being handed over. The same lock serves all the grids, so
        // a slow listener of one delays the others.
        const std::scoped_lock lock(gridLock);
        for (std::size_t channel = 0; channel < grid.size(); ++channel)
            std::copy_n(&values[channel * BANDS], BANDS, grid[channel].begin());
        slot.Call(grid);
    };
}

void EEGController::LogPacketInterval() {
    const platform::DateTime now = clock.UtcNow();
    // The exchange reads the previous time and stores the new one in a single step, so each packet
    // is measured against the one stored just before it.
    LogDebug("EEG_GetRawData200ms after {} ms", (now - last200msPacket.exchange(now)).count());
}

void EEGController::MAG_Data(const std::string& text) const {
    LogDebug("BKV DLL: Received Magene data: {0}", text);
    const std::vector<std::string> parts = formats::Split(text, '>');
    // "1>2>3" is dropped for want of a fourth part, while of "1>2>3>4>5" the first four are used
    // and the rest is ignored.
    RequireSize(parts, MAGENE_VALUES);

    std::vector<float> values;
    for (std::size_t i = 0; i < MAGENE_VALUES; ++i) {
        const std::optional<float> value = formats::ParseFloat(parts[i]);
        // Thrown before the slot is called, so "1>x>3>4" reaches the listener not even in part.
        if (!value) throw platform::JavaError("not a number");
        values.push_back(*value);
    }
    btMageneDataDelegate.Call(values);
}

}  // namespace headset::BKV_SDK_ANDROID
