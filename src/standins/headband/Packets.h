#pragma once

#include <string>

#include "standins/headband/Callback.h"
#include "standins/headband/HeadbandOptions.h"
#include "standins/headband/Signals.h"

namespace standins {

/// Packs one second of the simulated signals, as the options bend them, into the plug-in's callbacks.
class Packets {
public:
    Packets(const HeadbandOptions& options, signals::Moment at) : options(options), at(at) {}

    /// Contact, link quality, posture and battery.
    void AddStatus(Callbacks& out) const;
    void AddImpedance(Callbacks& out) const;
    /// Mental states, bands and samples.
    void AddEeg(Callbacks& out) const;
    void AddPulse(Callbacks& out) const;
    /// Of a Magene sensor: heart rate, speed, cadence and power.
    void AddSensor(Callbacks& out) const;

    /// The gamma, mean and mains readings: each a name and four numbers, all separated by commas.
    std::string Environment() const;

private:
    void AddBands(Callbacks& out) const;
    void AddSamples(Callbacks& out) const;

    float Scripted(Reading reading, float simulated) const;
    signals::Bands Shares(int channel) const;
    bool HasContact(int channel) const;

    const HeadbandOptions& options;
    const signals::Moment at;
};

}  // namespace standins
