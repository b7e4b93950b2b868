#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// What the simulated wearer's head and heart are doing. Every value follows from the seed and the time
/// alone.
namespace standins::signals {

struct Moment {
    std::uint32_t seed = 1;
    /// Seconds on a clock that never starts over.
    double time = 0;
    /// Seconds since the headband was connected.
    double worn = 0;
    /// Seconds since the EEG stream was switched on; zero while it is off.
    double recorded = 0;
};

/// Delta, theta, alpha, beta and gamma.
using Bands = std::array<float, 5>;

inline constexpr int EEG_RATE = 250;
inline constexpr int PPG_RATE = 50;

/// From 0 to 1, in steps of 0.001. Relaxation tends to rise during a recording, and the workload to fall.
float Attention(const Moment& at);
float Relaxation(const Moment& at);
float Workload(const Moment& at);

/// Shares of the channel's power, which add up to 1. The low bands gain during a recording, in swells.
Bands BandShares(const Moment& at, int channel);
/// The second that starts at this moment, in µV: a wave for each band, and some noise.
std::vector<float> FilteredEeg(const Moment& at, int channel, const Bands& shares);
/// The same before the filter: with the electrode's offset and the hum of the mains.
std::vector<float> RawEeg(const Moment& at, int channel, std::vector<float> filtered);

/// The sensors find the skin one by one, within three seconds.
bool HasSettled(const Moment& at, int channel);
/// In kΩ, of a sensor with good contact.
float Impedance(const Moment& at, int channel);
/// In g, of an upright head that sways a little; y points up.
std::array<float, 3> Acceleration(const Moment& at);

/// In beats per minute.
float HeartRate(const Moment& at);
/// In per cent.
float Spo2(const Moment& at);
float Battery(const Moment& at);
/// The second that starts at this moment, as counts of the light sensor.
std::vector<std::int32_t> Ppg(const Moment& at, float heartRate);

}  // namespace standins::signals
