/*
 * Holds the stereo loop into which sounds are placed, and the steps that finish it. Add wraps
 * sounds round the end, and the filtering treats the channels as circles too, so the join stays
 * smooth. Levels are set by measuring the weighted power of both channels and scaling them alike.
 */
#include "content/synth/dsp/Mix.h"

#include "content/synth/dsp/Filter.h"

namespace content::synth {
namespace {

/// The mean square after the K-weighting of ITU-R BS.1770.
double WeightedPower(const Signal& signal) {
    Filter shelf(1682), lowCut(38, 0.5);
    // The middle band gets half of the shelf's 4 dB, which makes the step from low to high even.
    const double middleGain = Gain(2), highGain = Gain(4);
    double energy = 0;
    for (const float sample : signal) {
        const auto [low, middle, high] = shelf.Split(sample);
        const double weighted = lowCut.Split(low + middleGain * middle + highGain * high).high;
        energy += weighted * weighted;
    }
    return energy / static_cast<double>(signal.size());
}

}  // namespace

Mix::Mix(double seconds) {
    channels.fill(Signal(Samples(seconds)));
}

void Mix::Add(const Signal& sound, Placement placement) {
    auto& [left, right] = channels;
    // The squares of the two gains add up to 1, so a sound keeps its power wherever it is panned.
    // In the centre both are about 0.71.
    const double angle = (placement.pan + 1) * TAU / 8;
    const auto leftGain = static_cast<float>(placement.gain * std::cos(angle));
    const auto rightGain = static_cast<float>(placement.gain * std::sin(angle));
    const double length = TimeOf(left.size());
    // Brings any time into the loop: in a 60-second mix, -1 becomes 59 and 61 becomes 1. Rounding
    // can still land on the size itself, which the loop below turns into 0.
    std::size_t at = Samples(placement.time - length * std::floor(placement.time / length));
    for (const float sample : sound) {
        if (at == left.size()) at = 0;
        left[at] += leftGain * sample;
        right[at] += rightGain * sample;
        ++at;
    }
}

void Mix::AddLayer(const Mix& layer, double loudness) {
    const double gain = Gain(loudness - layer.Loudness());
    // Panned fully to its own side, each channel keeps its level apart from `gain`.
    Add(layer.channels[0], {.gain = gain, .pan = LEFT});
    Add(layer.channels[1], {.gain = gain, .pan = RIGHT});
}

void Mix::SetLoudness(double loudness) {
    const auto gain = static_cast<float>(Gain(loudness - Loudness()));
    for (Signal& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void Mix::MakeRoomForBeats() {
    for (Signal& channel : channels) {
        // Made anew for each channel, so that no filter state passes from left to right.
        Filter rumble(55), beats(DRONE_HZ, 2.5), top(9000);
        ProcessRound(channel, Filter::MEMORY_SECONDS, [&](double sample, std::size_t) {
            const Filter::Bands bands = beats.Split(rumble.Split(sample).high);
            // Leaving out the middle band cuts a notch around the drone, about 200 / 2.5 = 80 Hz
            // wide.
            return top.Split(bands.low + bands.high).low;
        });
    }
}

void Mix::FadeEnds(double attack, double release) {
    for (Signal& channel : channels) {
        // Measured to the last sample rather than the length, so that this sample is exactly 0.
        const double end = TimeOf(channel.size() - 1);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            channel[i] *= static_cast<float>(Arch(TimeOf(i), end, attack, release));
        }
    }
}

std::vector<float> Mix::Interleaved() const {
    std::vector<float> samples(CHANNELS * channels[0].size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = channels[i % CHANNELS][i / CHANNELS];
    return samples;
}

double Mix::Loudness() const {
    return 10 * std::log10(WeightedPower(channels[0]) + WeightedPower(channels[1])) - 0.691;
}

}  // namespace content::synth
