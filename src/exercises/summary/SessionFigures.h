#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace exercises {

/// What the readings of a session come to. Stored records and the server hold these figures, so the formulas
/// and their single precision are fixed.
struct SessionFigures {
    static constexpr int BASELINE_SECONDS = 5;
    static constexpr int FEWEST_READINGS = 60;
    /// Relaxation is shifted so that its baseline lies here, and attention is taken to start here.
    static constexpr float START_LEVEL = 0.5f;
    /// Shifted relaxation above this counts as relaxed.
    static constexpr float RELAXED_LEVEL = 0.6f;

    /// A value for each second of the session.
    std::vector<float> attention;
    std::vector<float> shiftedRelaxation;
    /// How far the graphs reach below 0 and above 1.
    float overshoot = 0;
    /// Mapped, and not shifted.
    float firstRelaxation = 0;
    float lastRelaxation = 0;

    /// Means: of the baseline, and of the rest of the session. Relaxation is shifted.
    float relaxationBefore = 0;
    float relaxationAfter = 0;
    float attentionAfter = 0;
    /// In percent, not rounded.
    float relaxationChange = 0;
    float mindfulnessBefore = 0;
    float mindfulnessAfter = 0;

    /// In seconds. The time to enter counts from 1, and is -1 when relaxation was never entered.
    int length = 0;
    int timeToEnterRelaxation = -1;
    int totalTimeInRelaxation = 0;

    /// In whole percent.
    int avgRelaxationStart = 0;
    int avgRelaxationEnd = 0;
    int changeInRelaxation = 0;
    int avgAttentionStart = 0;
    int avgAttentionEnd = 0;
    int mindfulnessStart = 0;
    int mindfulnessEnd = 0;
    int changeInMindfulness = 0;
};

/// From raw readings, one a second, whose last `seconds` are the session. There are no figures for too few
/// readings, or for a session that is no longer than its baseline.
std::optional<SessionFigures> ComputeFigures(std::span<const float> attention,
                                             std::span<const float> relaxation, int seconds, bool smooth);

/// The smaller of the two, made negative when they are out of balance.
float Mindfulness(float attention, float relaxation);

/// The raw readings as a record holds them.
std::string MentalStateText(std::span<const float> attention, std::span<const float> relaxation);

}  // namespace exercises
