#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "headset/sdk/EEGConstants.h"

namespace headset {

/// The part of `BKV_Manager` that holds the latest value of each reading. The plug-in's threads publish a
/// reading whole, and a getter returns a copy, so nobody sees half of one packet and half of the next. A
/// packet of the wrong length changes nothing.
class HeadsetReadings {
public:
    /// What `GetAccel` gives for an index that the accelerometer does not have.
    static constexpr float NO_ACCELERATION = 999;

    /// At most 1, and 0 while the signal is not ready.
    float GetAttention() const { return Read(mentalStateData)[ATTENTION]; }
    float GetRelaxation() const { return Read(mentalStateData)[RELAXATION]; }
    /// From 0 to 1.
    float GetMentalWL() const;

    /// Value 1 is below 0 when the headband is upside down.
    float GetAccel(int index) const;
    /// Whether that sensor touches the skin.
    bool GetChannelStatus(int channel) const;
    bool GetGoodBTConnection() const { return Read(goodBTConnection); }
    bool GetSignalReady() const { return Read(signalReady); }
    /// In ohm.
    PerChannel<float> GetEEGImpedance() const { return Read(eegImpedanceValues); }

    FiveBandGrid GetFrequencyBand() const { return Read(frequencyBandData); }
    NineBandGrid GetRawFrequencyBand() const { return Read(frequencyBandDataRaw); }
    NineBandGrid GetNormFrequencyBand() const { return Read(frequencyBandDataNorm); }
    /// These, like the environment's readings, give 0 for an index out of range.
    float GetFrequencyBand(int channel, int band) const;
    float GetRawFrequencyBand(int channel, int band) const;
    float GetNormFrequencyBand(int channel, int band) const;

    float GetGammaReading(int channel) const;
    float GetMeanReading(int channel) const;
    float GetFiftySixtyReading(int channel) const;

    /// One packet's pair.
    struct Pulse {
        int heartRate = 0;
        int SPO2 = 0;
    };

    /// Both are 0 while no pulse is detected, which `GetPPGStatus` tells.
    int GetSPO2() const { return Read(SPO2); }
    int GetHeartRate() const { return Read(heartRate); }
    /// Both at once, so that a packet arriving between two reads cannot split them.
    Pulse GetPulse() const {
        const std::scoped_lock lock(publishLock);
        return {heartRate, SPO2};
    }
    bool GetPPGStatus() const { return Read(ppgStatus); }

    std::string GetDirection() const { return Read(directionData); }
    std::string GetFWVER() const { return Read(FWVER); }
    std::string GetOTAResult() const { return Read(OTAResult); }
    int GetOTAUploadingProgress() const { return Read(OTAUploadingProgress); }

protected:
    template <class T>
    T Read(const T& published) const {
        const std::scoped_lock lock(publishLock);
        return published;
    }

    template <class T>
    void Publish(T& published, std::type_identity_t<T> value) {
        const std::scoped_lock lock(publishLock);
        published = std::move(value);
    }

    void grabRelaxation(float value) { PublishMentalState(RELAXATION, value); }
    void grabAttention(float value) { PublishMentalState(ATTENTION, value); }
    void grabMentalWorkload(float value) { PublishMentalState(WORKLOAD, value); }
    void grabAccelerometer(const std::vector<float>& values);
    void grabChannelStatus(const std::vector<bool>& flags);
    void grabGoodConnection(bool isGood) { Publish(goodBTConnection, isGood); }
    void grabSignalReady(bool isReady) { Publish(signalReady, isReady); }
    void grabFrequencyBand(const FiveBandGrid& grid) { Publish(frequencyBandData, grid); }
    void grabFrequencyBandRaw(const NineBandGrid& grid);
    void grabFrequencyBandNorm(const NineBandGrid& grid);
    void grabEEGImpedance(const std::vector<float>& values);
    void grabSPO2AndHeartRate(const std::vector<int>& values);
    void grabCalibrationParameters(const std::vector<float>& gains);
    void grabDirection(const std::string& direction);
    void grabFWVER(const std::string& firmware);
    void grabOTAResult(const std::string& result);
    void grabOTAUploadingProgress(int percent);
    void grabEnvironmentData(const std::string& text);

    /// Never held while anything else is called.
    mutable std::mutex publishLock;

private:
    enum MentalState { RELAXATION, ATTENTION, WORKLOAD };

    void PublishMentalState(MentalState state, float value);

    std::array<float, EEGConstants::NUM_MENTALSTATES> mentalStateData{};
    std::array<float, 9> accelerometerData{};
    PerChannel<bool> channelStatus{};
    bool goodBTConnection = false;
    bool signalReady = false;
    FiveBandGrid frequencyBandData{};
    NineBandGrid frequencyBandDataRaw{}, frequencyBandDataNorm{};
    PerChannel<float> eegImpedanceValues{};
    PerChannel<float> gammaReading{}, meanReading{}, fiftysixtyReading{};
    std::string FWVER, directionData, OTAResult;
    int OTAUploadingProgress = 0;
    int SPO2 = 0;
    int heartRate = 0;
    bool ppgStatus = false;
    std::array<float, 3> calibrationParametersData{};
};

}  // namespace headset
