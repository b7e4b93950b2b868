/*
 * Filters incoming packets and keeps the newest accepted value of each reading for the getters. A
 * grab method checks the length where it can vary, picks the values and stores them under
 * `publishLock`; a getter copies under the same lock and checks an index against its own copy. The
 * arrival of a channel status also fetches the environment text, which is parsed into three groups
 * and stored together. Code that holds `publishLock` must not call `Read` or `Publish`, since both
 * lock it again.
 */
#include "headset/link/HeadsetReadings.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "headset/link/BKV_EEG.h"
#include "headset/sdk/LogWords.h"

namespace headset {
namespace {

using Channels = PerChannel<float>;

constexpr std::size_t CHANNELS = EEGConstants::NUM_CHANNELS;
constexpr std::size_t NINE_BAND_VALUES = CHANNELS * EEGConstants::NUM_FREQTYPES_V2;

// Returns `outside`, by default a zero value, for an index beyond the array. `std::cmp_less`
// compares the signed index with the unsigned size without converting the sign.
template <class T, std::size_t SIZE>
T At(const std::array<T, SIZE>& values, int index, T outside = {}) {
    return index >= 0 && std::cmp_less(index, SIZE) ? values[index] : outside;
}

// Lower case comes first, so that "NaN" and "NAN" are replaced as well and the field reads as 0
// instead of a value that would spread through later sums.
std::string PrepareEnvironmentText(const std::string& text) {
    return formats::ReplaceAll(formats::ToLower(text), "nan", "0");
}

/// The environment text has three groups of fields, each a heading and a number for every channel.
std::optional<Channels> ParseEnvironmentGroup(const std::vector<std::string>& fields, std::size_t group) {
    // Skips the earlier groups and this group's own heading. With four channels the groups'
    // numbers start at fields 1, 6 and 11, so the last group needs at least 15 fields.
    const std::size_t first = group * (1 + CHANNELS) + 1;
    if (fields.size() < first + CHANNELS) return std::nullopt;

    Channels values;
    for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
        const std::optional<float> value = formats::ParseFloat(fields[first + channel]);
        // One unreadable field rejects the whole group, so no channel is left with a made-up
        // value.
        if (!value) return std::nullopt;
        values[channel] = *value;
    }
    return values;
}

std::string Spaced(const Channels& values) {
    return fmt::format("{} {} {} {}", values[0], values[1], values[2], values[3]);
}

}  // namespace

// The stored workload is not limited when it is published, so the range is enforced here at each
// read.
float HeadsetReadings::GetMentalWL() const {
    return std::clamp(Read(mentalStateData)[WORKLOAD], 0.0f, 1.0f);
}

float HeadsetReadings::GetAccel(int index) const {
    return At(Read(accelerometerData), index, NO_ACCELERATION);
}

bool HeadsetReadings::GetChannelStatus(int channel) const {
    return At(Read(channelStatus), channel);
}

// The inner `At` gives a row of zeros for a bad channel, and the outer one then finds 0 in it, so
// either index may be out of range. The call without arguments copies the whole grid under the
// lock first; a caller that wants many bands does better to take that copy once.
float HeadsetReadings::GetFrequencyBand(int channel, int band) const {
    return At(At(GetFrequencyBand(), channel), band);
}

float HeadsetReadings::GetRawFrequencyBand(int channel, int band) const {
    return At(At(GetRawFrequencyBand(), channel), band);
}

float HeadsetReadings::GetNormFrequencyBand(int channel, int band) const {
    return At(At(GetNormFrequencyBand(), channel), band);
}

float HeadsetReadings::GetGammaReading(int channel) const {
    return At(Read(gammaReading), channel);
}

float HeadsetReadings::GetMeanReading(int channel) const {
    return At(Read(meanReading), channel);
}

float HeadsetReadings::GetFiftySixtyReading(int channel) const {
    return At(Read(fiftysixtyReading), channel);
}

// Accepts three values or all nine. Three replace only the first three and leave the other six as
// an earlier packet set them, which is why this copies in place under the lock instead of using
// `Publish`.
void HeadsetReadings::grabAccelerometer(const std::vector<float>& values) {
    if (values.size() != 3 && values.size() != accelerometerData.size()) {
        LogDebug("BKV accelerometer has incorrect data");
        return;
    }
    const std::scoped_lock lock(publishLock);
    std::ranges::copy(values, accelerometerData.begin());
}

void HeadsetReadings::grabChannelStatus(const std::vector<bool>& flags) {
    if (flags.size() == CHANNELS) {
        Publish(channelStatus, {flags[0], flags[1], flags[2], flags[3]});
        LogDebug("Received channel status: {0} {1} {2} {3}", TrueOrFalse(flags[0]), TrueOrFalse(flags[1]),
                 TrueOrFalse(flags[2]), TrueOrFalse(flags[3]));
    } else {
        LogDebug("BKV channelStatus has incorrect data");
    }

    // Runs even when the flags had the wrong length, as the environment does not depend on them.
    // `Publish` has released the lock by now, so it is not held during this call.
    const std::string environment = BKV_EEG::GetEnvironmentData();
    LogDebug("Received environment data: {0}", PrepareEnvironmentText(environment));
    grabEnvironmentData(environment);
}

void HeadsetReadings::grabFrequencyBandRaw(const NineBandGrid& grid) {
    LogDebug("grabFrequencyBandRaw length={}", NINE_BAND_VALUES);
    Publish(frequencyBandDataRaw, grid);
}

void HeadsetReadings::grabFrequencyBandNorm(const NineBandGrid& grid) {
    LogDebug("grabFrequencyBandNorm length={}", NINE_BAND_VALUES);
    Publish(frequencyBandDataNorm, grid);
}

void HeadsetReadings::grabEEGImpedance(const std::vector<float>& values) {
    // A longer packet is accepted and its extra values are ignored; a shorter one leaves the old
    // impedances.
    if (values.size() >= CHANNELS) Publish(eegImpedanceValues, {values[0], values[1], values[2], values[3]});
}

// The first three values are the raw SPO2, the raw heart rate and the detection flag; a packet of
// exactly five adds a refined pair. So {97, 70, 1} publishes 97 and 70, {97, 70, 1, 98, 68}
// publishes 98 and 68, and a flag of 0 publishes 0 for both.
void HeadsetReadings::grabSPO2AndHeartRate(const std::vector<int>& values) {
    if (values.size() < 3) return;
    LogDebug("grabSPO2AndHeartRate raw SPO2={} raw Heartrate={} HeartRateDetected={}", values[0], values[1],
             values[2]);

    const bool isDetected = values[2] != 0;
    const bool isRefined = isDetected && values.size() == 5;
    if (isRefined)
        LogDebug("grabSPO2AndHeartRate SPO2={} HeartRate{} HeartRateDetected={}", values[3], values[4],
                 values[2]);

    // One lock covers all three fields; with a `Publish` for each, `GetPulse` could pair a new
    // SPO2 with an old heart rate.
    const std::scoped_lock lock(publishLock);
    ppgStatus = isDetected;
    SPO2 = isDetected ? values[isRefined ? 3 : 0] : 0;
    heartRate = isDetected ? values[isRefined ? 4 : 1] : 0;
}

void HeadsetReadings::grabCalibrationParameters(const std::vector<float>& gains) {
    if (gains.size() != calibrationParametersData.size()) return;
    Publish(calibrationParametersData, {gains[0], gains[1], gains[2]});
    LogDebug("grabCalibrationParameters xgain={} ygain={} zgain={}", gains[0], gains[1], gains[2]);
}

void HeadsetReadings::grabDirection(const std::string& direction) {
    LogDebug("grabDirection direction={}", direction);
    Publish(directionData, direction);
}

void HeadsetReadings::grabFWVER(const std::string& firmware) {
    LogDebug("grabFWVER result={}", firmware);
    Publish(FWVER, firmware);
}

void HeadsetReadings::grabOTAResult(const std::string& result) {
    LogDebug("grabOTAResult result={}", result);
    Publish(OTAResult, result);
}

void HeadsetReadings::grabOTAUploadingProgress(int percent) {
    LogDebug("grabOTAUploadingProgress data={}", percent);
    Publish(OTAUploadingProgress, percent);
}

void HeadsetReadings::grabEnvironmentData(const std::string& text) {
    // The text arrives as the plug-in gave it; the caller prepared a copy only for its log line.
    const std::vector<std::string> fields = formats::Split(PrepareEnvironmentText(text), ',');
    const std::optional<Channels> gamma = ParseEnvironmentGroup(fields, 0);
    const std::optional<Channels> mean = ParseEnvironmentGroup(fields, 1);
    const std::optional<Channels> mains = ParseEnvironmentGroup(fields, 2);
    // All three groups or none: a text that breaks off in the last group leaves the earlier
    // readings in place.
    if (!gamma || !mean || !mains) return;
    LogDebug("Received environment data\n gamma: {}\n mean: {}\n 5060: {}", Spaced(*gamma), Spaced(*mean),
             Spaced(*mains));

    const std::scoped_lock lock(publishLock);
    gammaReading = *gamma;
    meanReading = *mean;
    fiftysixtyReading = *mains;
}

// Readiness is tested under the same lock that guards the store, so it cannot change in between.
// `signalReady` is read directly because `Read` would lock the mutex a second time on this thread.
void HeadsetReadings::PublishMentalState(MentalState state, float value) {
    const std::scoped_lock lock(publishLock);
    mentalStateData[state] = signalReady ? value : 0;
}

}  // namespace headset
