/*
 * Turns the simulated signals of one moment into callbacks, which are appended to the caller's
 * list. `Scripted` is where a script takes precedence over the simulation, `Shares` applies it to
 * the bands, and `HasContact` combines a chosen poor contact with the time a sensor needs to
 * settle. Data for several channels are laid end to end, one channel after another. Nothing here
 * changes the options, so using up scripts is left to the caller.
 */
#include "standins/headband/Packets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace standins {
namespace {

constexpr int CONTACTS_FOR_A_SIGNAL = 2;
constexpr float LOOSE_SENSOR_KILOHMS = 2400;
/// Of a channel, in µV².
constexpr float TOTAL_POWER = 288;

void Add(Callbacks& out, const char* method, platform::JavaValue payload) {
    out.push_back({Listener::Eeg, method, {std::move(payload)}});
}

void Append(std::vector<float>& packet, const auto& values) {
    packet.insert(packet.end(), values.begin(), values.end());
}

/// Adds low and high alpha, and low and high beta.
std::array<float, 9> NineBands(const signals::Bands& shares) {
    // The halves add up to their band: an alpha of 0.2 gives 0.11 and 0.09.
    const auto [delta, theta, alpha, beta, gamma] = shares;
    return {delta, theta, alpha, beta, gamma, 0.55f * alpha, 0.45f * alpha, 0.6f * beta, 0.4f * beta};
}

std::int32_t Whole(float value) {
    return static_cast<std::int32_t>(std::lround(value));
}

}  // namespace

void Packets::AddStatus(Callbacks& out) const {
    std::vector<bool> contact;
    for (int channel = 0; channel < HEADBAND_CHANNELS; ++channel) contact.push_back(HasContact(channel));
    const auto [x, y, z] = signals::Acceleration(at);
    // Turning the head over reverses x and y and leaves z, which is a half turn about the z axis.
    const float up = options.upsideDown ? -1 : 1;

    Add(out, "EEG_ChannelStatus", contact);
    Add(out, "EEG_GetSignalReadyStatus",
        std::count(contact.begin(), contact.end(), true) >= CONTACTS_FOR_A_SIGNAL);
    Add(out, "EEG_GetConnectionStatus", !options.weakLink);
    Add(out, "EEG_GetAccXYZ", std::vector{up * x, up * y, z});
    Add(out, "EEG_GetBattery", std::to_string(Whole(Scripted(Reading::Battery, signals::Battery(at)))));
}

void Packets::AddImpedance(Callbacks& out) const {
    std::vector<float> ohms;
    for (int channel = 0; channel < HEADBAND_CHANNELS; ++channel) {
        const float simulated = HasContact(channel) ? signals::Impedance(at, channel) : LOOSE_SENSOR_KILOHMS;
        // A dictated value wins even where contact is missing. The factor turns kilohms into ohms:
        // 5 becomes 5000.
        ohms.push_back(1000 * (options.impedance[channel] > 0 ? options.impedance[channel] : simulated));
    }
    Add(out, "EEG_GetImpedance", std::move(ohms));
}

void Packets::AddEeg(Callbacks& out) const {
    Add(out, "EEG_GetAttention", Scripted(Reading::Attention, signals::Attention(at)));
    Add(out, "EEG_GetRelaxation", Scripted(Reading::Relaxation, signals::Relaxation(at)));
    Add(out, "EEG_GetMentalWorkload", Scripted(Reading::Workload, signals::Workload(at)));
    AddBands(out);
    AddSamples(out);
}

void Packets::AddBands(Callbacks& out) const {
    std::vector<float> five, nine;
    for (int channel = 0; channel < HEADBAND_CHANNELS; ++channel) {
        const signals::Bands shares = Shares(channel);
        Append(five, shares);
        Append(nine, NineBands(shares));
    }
    // Copied before `nine` is moved out below. A share of 0.25 becomes a power of 72.
    std::vector<float> powers = nine;
    for (float& power : powers) power *= TOTAL_POWER;

    Add(out, "EEG_GetABDT", std::move(five));
    Add(out, "EEG_GetABDTRaw", std::move(powers));
    Add(out, "EEG_GetABDTNorm", std::move(nine));
}

void Packets::AddSamples(Callbacks& out) const {
    std::vector<float> raw, filtered;
    for (int channel = 0; channel < HEADBAND_CHANNELS; ++channel) {
        // The raw samples are built on these, so both packets show the same waves. Four channels
        // of 250 samples make 1000 values in each packet.
        const std::vector<float> samples = signals::FilteredEeg(at, channel, Shares(channel));
        Append(filtered, samples);
        Append(raw, signals::RawEeg(at, channel, samples));
    }
    Add(out, "EEG_GetRawDataFloat", std::move(raw));
    Add(out, "EEG_GetFilteredData", std::move(filtered));
}

void Packets::AddPulse(Callbacks& out) const {
    const float rate = Scripted(Reading::HeartRate, signals::HeartRate(at));
    // A scripted rate of zero acts as a lost pulse: beats and oxygen become zero, and the light
    // curve goes flat. `poorContact` plays no part here.
    const bool isDetected = rate > 0 && signals::HasSettled(at, 0);
    const std::int32_t beats = isDetected ? Whole(rate) : 0;
    const std::int32_t oxygen = isDetected ? Whole(Scripted(Reading::Spo2, signals::Spo2(at))) : 0;

    Add(out, "PPG_GetRawData", signals::Ppg(at, static_cast<float>(beats)));
    Add(out, "GetSPO2AndHeartRate", std::vector<std::int32_t>{oxygen, beats, isDetected, oxygen, beats});
}

void Packets::AddSensor(Callbacks& out) const {
    // There is no wait for contact, so the rate is sent from the first reading. The other three
    // fields stay zero, as in `72>0>0>0`.
    const std::int32_t beats = Whole(Scripted(Reading::HeartRate, signals::HeartRate(at)));
    out.push_back({Listener::Magene, "MAG_Data", {fmt::format("{}>0>0>0", beats)}});
}

std::string Packets::Environment() const {
    std::array<float, HEADBAND_CHANNELS> gamma, mean, mains;
    for (int channel = 0; channel < HEADBAND_CHANNELS; ++channel) {
        gamma[channel] = Shares(channel).back();
        mean[channel] = TOTAL_POWER / std::tuple_size_v<signals::Bands>;
        // Without contact the value jumps to the total power, 288; with it, an impedance of 320
        // gives 32.
        mains[channel] = HasContact(channel) ? signals::Impedance(at, channel) / 10 : TOTAL_POWER;
    }
    return fmt::format("gamma,{:.3f},mean,{:.3f},5060,{:.3f}", fmt::join(gamma, ","), fmt::join(mean, ","),
                       fmt::join(mains, ","));
}

// The front is the current value, since `HeadbandLink` removes those used up. A script without
// values counts as none.
float Packets::Scripted(Reading reading, float simulated) const {
    const auto script = options.scripts.find(reading);
    return script == options.scripts.end() || script->second.empty() ? simulated : script->second.front();
}

signals::Bands Packets::Shares(int channel) const {
    signals::Bands shares = signals::BandShares(at, channel);
    // The cast relies on the first five `Reading` values having the order of `Bands`. A scripted
    // share is taken as it stands, without rescaling the others.
    for (std::size_t band = 0; band < shares.size(); ++band)
        shares[band] = Scripted(static_cast<Reading>(band), shares[band]);
    return shares;
}

bool Packets::HasContact(int channel) const {
    return !options.poorContact[channel] && signals::HasSettled(at, channel);
}

}  // namespace standins
