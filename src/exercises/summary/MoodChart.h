#pragma once

#include <array>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/PolyLine.h"
#include "exercises/summary/ChartParts.h"

namespace exercises {

/// The moods before and after a session as two points on the plane of moods, and the remark on the change.
/// A part of a summary page, which fills and reveals it.
struct MoodChart {
    struct Point {
        Ref<RectTransform> transform;
        Ref<Image> face;
        Ref<Label> mood;
    };

    /// By sub-mood, as fractions of the chart.
    std::array<Vec2, 16> moodGraphPointPositions;
    std::array<Sprite, 16> faces;
    Ref<FillMask> moodGraphLineMask;
    Ref<AlphaGroup> moodGraphPointMask;
    Ref<PolyLine> moodGraphLineValue;
    Point preMoodPoint;
    Point postMoodPoint;
    Ref<Label> moodResultRemark;
    Ref<Label> moodResultDescription;

    /// A sub-mood, and not `MoodSurvey::NONE` or some other number.
    static bool IsMood(int mood);

    void Show(int preMood, int postMood) const;
    /// For a session that lacks a mood: no points, no line and no remark.
    void ShowNone() const;
    /// From 0, with neither line nor points, to 1.
    void Reveal(float shown) const;
};

}  // namespace exercises
