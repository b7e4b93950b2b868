#pragma once

#include "engine/ui/graphics/Label.h"
#include "exercises/summary/ChartParts.h"
#include "foundation/widgets/LineGraph.h"

namespace exercises {

struct SessionFigures;

/// The course of relaxation and attention through a session. A part of the summary page.
struct RelaxationChart {
    struct TimeMarkers {
        /// Reads 00:00.
        Ref<Label> start;
        /// When relaxation was first entered.
        Ref<Label> entry;
        Ref<Label> end;
    };

    Ref<FillMask> relaxationGraphLineMask;
    Ref<FillMask> attentionGraphLineMask;
    Ref<FillMask> relaxationGraphGreenzoneMask;
    Ref<RectTransform> relaxationGraphGreenzone;
    Ref<LineGraph> relaxationGraphLineValue;
    Ref<LineGraph> attentionGraphLineValue;
    Ref<Label> relaxationGraphInitialValue;
    Ref<Label> relaxationGraphFinalValue;
    TimeMarkers relaxationGraphTimeMarkers;
    /// An upright line, which carries the entry's marker.
    Ref<RectTransform> entryLine;

    void Show(const SessionFigures& figures) const;

private:
    void ShowLines(const SessionFigures& figures) const;
    void ShowTimeMarkers(const SessionFigures& figures) const;
};

}  // namespace exercises
