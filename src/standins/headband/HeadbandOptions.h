#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins {

inline constexpr int HEADBAND_CHANNELS = 4;

enum class ConnectOutcome {
    Succeed,
    Fail,
    /// The attempt gets no answer for as long as this holds.
    Hang,
};

/// What a script can dictate. The five bands are in the order of a band packet.
enum class Reading {
    Delta,
    Theta,
    Alpha,
    Beta,
    Gamma,
    Attention,
    Relaxation,
    Workload,
    HeartRate,
    Spo2,
    Battery,
};

/// The words for them in settings and journeys.
inline constexpr std::pair<std::string_view, ConnectOutcome> CONNECT_OUTCOMES[] = {
    {"succeed", ConnectOutcome::Succeed},
    {"fail", ConnectOutcome::Fail},
    {"hang", ConnectOutcome::Hang},
};
inline constexpr std::pair<std::string_view, Reading> READINGS[] = {
    {"attention", Reading::Attention}, {"relaxation", Reading::Relaxation}, {"workload", Reading::Workload},
    {"delta", Reading::Delta},         {"theta", Reading::Theta},           {"alpha", Reading::Alpha},
    {"beta", Reading::Beta},           {"gamma", Reading::Gamma},           {"pulse", Reading::HeartRate},
    {"spo2", Reading::Spo2},           {"battery", Reading::Battery},
};

/// How the stand-in headband behaves. All of it can be changed while the app runs.
struct HeadbandOptions {
    int seed = 1;
    /// The phone's, which the plug-in reports. The app lists the second generation only with version 5.
    std::string bluetoothVersion = "5.0";
    /// What the first generation answers when it is asked for its id.
    std::string mcuId = "3F0027001851A7C4E92B";

    /// Out of range, no headband is found or connected, and a link breaks.
    bool inRange = true;
    ConnectOutcome connect = ConnectOutcome::Succeed;
    /// Every link breaks at this age. Zero means never.
    int dropAfterSeconds = 0;
    /// This many of the coming acknowledgements never arrive. Their commands still take effect.
    int lostAcknowledgements = 0;
    bool weakLink = false;

    bool upsideDown = false;
    std::array<bool, HEADBAND_CHANNELS> poorContact{};
    /// In kΩ. Zero leaves a channel to the simulation.
    std::array<float, HEADBAND_CHANNELS> impedance{};
    /// In place of the simulation: a value for each second of the EEG stream, of which the last one stays.
    std::map<Reading, std::vector<float>> scripts;
};

}  // namespace standins
