#pragma once

#include <array>
#include <cstddef>

namespace headset {

/// The sizes of the headband's packets.
struct EEGConstants {
    static constexpr std::size_t NUM_CHANNELS = 4;
    static constexpr std::size_t NUM_FREQTYPES = 5;
    static constexpr std::size_t NUM_FREQTYPES_V2 = 9;
    static constexpr std::size_t NUM_MENTALSTATES = 3;
    static constexpr std::size_t HW_BUFFER_SIZE = 1000;
};

template <class T>
using PerChannel = std::array<T, EEGConstants::NUM_CHANNELS>;

/// Band powers by channel, then by band. The channels are CenterLeft, CenterRight, Right and Left; the bands
/// are Delta, Theta, Alpha, Beta and Gamma, and in the larger grid also LowAlpha, HighAlpha, LowBeta and
/// HighBeta.
template <std::size_t BANDS>
using BandGrid = PerChannel<std::array<float, BANDS>>;
using FiveBandGrid = BandGrid<EEGConstants::NUM_FREQTYPES>;
using NineBandGrid = BandGrid<EEGConstants::NUM_FREQTYPES_V2>;

}  // namespace headset
