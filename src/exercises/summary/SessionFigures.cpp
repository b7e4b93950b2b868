/*
 * Turns raw readings into the figures of a summary. `ComputeFigures` cuts both lists to the same
 * count, maps them, and adds relaxation and attention before mindfulness, which is made from the
 * means of the other two. The session is the tail of the readings, and its first five seconds
 * serve as the baseline.
 */
#include "exercises/summary/SessionFigures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "exercises/summary/ValueMapper.h"

namespace exercises {
namespace {

using Series = std::vector<float>;
using Values = std::span<const float>;

constexpr int BASELINE = SessionFigures::BASELINE_SECONDS;
constexpr float START_LEVEL = SessionFigures::START_LEVEL;

/// Halves go to the even neighbour. The limit leaves room to add two results.
int Round(float value) {
    constexpr double LIMIT = 1e9;
    // A value that is not a number becomes 0 before the cast, which would be undefined for it; 2.5
    // gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp<double>(value, -LIMIT, LIMIT)));
}

float Mean(Values values, int divisor) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(divisor);
}

Series Mapped(Values raw, bool smooth, float (*map)(float)) {
    Series mapped;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Blends with the raw neighbour, not the smoothed one: after 0.4, a reading of 0.8 becomes
        // 0.54.
        mapped.push_back(map(smooth && i > 0 ? 0.65f * raw[i - 1] + 0.35f * raw[i] : raw[i]));
    }
    return mapped;
}

float Overshoot(Values values) {
    // Starting from 0 and 1 keeps the result from going negative; values from -0.1 to 1.25 give
    // 0.25.
    float lowest = 0, highest = 1;
    for (const float value : values) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    return std::max(highest - 1, -lowest);
}

void AddRelaxation(SessionFigures& figures, Values relaxation, int seconds) {
    // With 190 readings for 180 seconds the session starts at index 10 and its baseline is 10 to
    // 14; with fewer readings than seconds it starts at 0.
    const int start = std::max(0, static_cast<int>(relaxation.size()) - seconds);
    const float baseline = Mean(relaxation.subspan(start, BASELINE), BASELINE);
    Series shifted;
    for (const float value : relaxation) shifted.push_back((START_LEVEL - baseline) + value);
    figures.overshoot = Overshoot(shifted);
    figures.firstRelaxation = relaxation.front();
    figures.lastRelaxation = relaxation.back();

    // The divisor follows the duration even when there are fewer readings than seconds.
    const auto meanAfter = [&](Values all) {
        return Mean(all.subspan(start + BASELINE), seconds - BASELINE);
    };
    figures.relaxationBefore = Mean(Values(shifted).subspan(start, BASELINE), BASELINE);
    figures.relaxationAfter = meanAfter(shifted);
    figures.relaxationChange = (meanAfter(relaxation) - baseline) * 100;
    figures.avgRelaxationStart = Round(100 * figures.relaxationBefore);
    figures.avgRelaxationEnd = Round(100 * figures.relaxationAfter);
    figures.changeInRelaxation = Round(figures.relaxationChange);

    Series& line = figures.shiftedRelaxation;
    line.assign(shifted.end() - figures.length, shifted.end());
    const auto entry = std::ranges::find_if(line, [](float v) { return v > SessionFigures::RELAXED_LEVEL; });
    if (entry != line.end()) figures.timeToEnterRelaxation = static_cast<int>(entry - line.begin()) + 1;
    // The same limit as above, put before the shift: 0.5 - baseline + v > 0.6 means v > baseline +
    // 0.1. Rounding can still part the two at the edge.
    figures.totalTimeInRelaxation = static_cast<int>(
        std::ranges::count_if(relaxation.last(figures.length), [&](float v) { return v > baseline + 0.1f; }));
}

void AddAttention(SessionFigures& figures, Values attention, int seconds) {
    const Values line = attention.last(std::min<std::size_t>(seconds, attention.size()));
    figures.attention.assign(line.begin(), line.end());
    // Here the divisor matches the readings: 100 of them for 180 seconds make a length of 99 and a
    // mean of the last 94.
    figures.attentionAfter = Mean(attention.last(figures.length - BASELINE), figures.length - BASELINE);
    figures.avgAttentionStart = Round(100 * START_LEVEL);
    figures.avgAttentionEnd = Round(100 * figures.attentionAfter);
}

void AddMindfulness(SessionFigures& figures) {
    // Out of balance counts as 0 percent, so going from 0.5 to -0.4 is a change of -50.
    const auto percent = [](float mindfulness) { return mindfulness > 0 ? Round(100 * mindfulness) : 0; };
    figures.mindfulnessBefore = Mindfulness(START_LEVEL, figures.relaxationBefore);
    figures.mindfulnessAfter = Mindfulness(figures.attentionAfter, figures.relaxationAfter);
    figures.mindfulnessStart = percent(figures.mindfulnessBefore);
    figures.mindfulnessEnd = percent(figures.mindfulnessAfter);
    figures.changeInMindfulness = figures.mindfulnessEnd - figures.mindfulnessStart;
}

}  // namespace

std::optional<SessionFigures> ComputeFigures(Values attention, Values relaxation, int seconds, bool smooth) {
    const int count = static_cast<int>(std::min(attention.size(), relaxation.size()));
    // Both limits keep the windows used below inside the lists and the divisors above zero.
    if (count < SessionFigures::FEWEST_READINGS || seconds <= BASELINE) return std::nullopt;

    SessionFigures figures;
    // 200 readings for 180 seconds give 180, but 180 readings give 179.
    figures.length = count > seconds ? seconds : count - 1;
    AddRelaxation(figures, Mapped(relaxation.first(count), smooth, ValueMapper::GetMappedRelaxationValue),
                  seconds);
    AddAttention(figures, Mapped(attention.first(count), smooth, ValueMapper::GetMappedAttentionValue),
                 seconds);
    AddMindfulness(figures);
    return figures;
}

float Mindfulness(float attention, float relaxation) {
    if (attention == 0 && relaxation == 0) return 0;
    const float smaller = std::min(attention, relaxation);
    // At an attention of 0.5, relaxation is in balance from 0.35 to 0.7: 0.6 gives 0.5, and 0.8
    // gives -0.5.
    return 0.7f * attention <= relaxation && relaxation <= 1.4f * attention ? smaller : -smaller;
}

std::string MentalStateText(Values attention, Values relaxation) {
    std::string text;
    for (std::size_t i = 0; i < std::min(attention.size(), relaxation.size()); ++i) {
        // Two pairs of readings come out like `0.500,0.612,0|0.480,0.600,0`.
        text += fmt::format("{}{:.3f},{:.3f},0", i > 0 ? "|" : "", attention[i], relaxation[i]);
    }
    return text;
}

}  // namespace exercises
