/*
 * Turns one block of the effect table into play settings, all of them read once, in the
 * constructor. Each setting has a fixed row, with its values from column 1 on, and a number that
 * means off becomes an empty optional.
 */
#include "audio/tables/EFXStructure.h"

#include <algorithm>

#include "audio/tables/CSVParser.h"
#include "formats/Text.h"

namespace audio {
namespace {

template <class Number>
std::optional<Number> IfPositive(Number number) {
    return number > 0 ? std::optional(number) : std::nullopt;
}

template <class Fade>
std::optional<Fade> ReadFade(const CSVBlock& block, std::size_t row) {
    const float first = block.Decimal(row, 1);
    // Column 2 is not read for a fade that is off, so only a fade that is on needs it.
    if (first <= 0) return std::nullopt;
    return Fade{first, std::max(block.Decimal(row, 2), 0.f)};
}

}  // namespace

EFXStructure::EFXStructure(const CSVBlock& effects) : efxName(formats::Trim(effects.Text(EFFECT_NAME, 1))) {
    fadeIn = ReadFade<FadeIn>(effects, FADE_IN);
    fadeOut = ReadFade<FadeOut>(effects, FADE_OUT);
    loop = IfPositive(effects.Integer(LOOP, 1));
    if (const auto count = IfPositive(effects.Integer(BURST, 1))) {
        if (const auto interval = IfPositive(effects.Decimal(BURST, 2))) burst = Burst{*count, *interval};
    }
    delay = IfPositive(effects.Decimal(DELAY, 1));
    completeWithin = IfPositive(effects.Decimal(COMPLETE_WITHIN, 1));
    completeOnStart = IfPositive(effects.Integer(COMPLETE_ON_START, 1));
    playPart = IfPositive(effects.Decimal(PLAY_PART, 1));
    // Only a negative number means no cap here: 0 is kept, as a cap of 0.
    if (const float cap = effects.Decimal(MAX_VOLUME, 1); cap >= 0) maxVolume = cap;
}

}  // namespace audio
