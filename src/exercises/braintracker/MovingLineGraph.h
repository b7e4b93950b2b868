#pragma once

#include <optional>

#include "engine/ui/graphics/PolyLine.h"
#include "exercises/braintracker/SignalWindow.h"

namespace exercises {

/// A live graph of the latest values of a signal, which enter at the right edge and scroll to the left. Its
/// line is scaled to the line's own rectangle. The brain tracker's live view feeds it once a second.
class MovingLineGraph : public Component {
public:
    int maxNumberOfElements = 100;
    /// The height of a point that no value has reached yet, as a fraction of the graph.
    float startingYPercentageValue = 0.5f;
    Ref<PolyLine> line;

    /// Lays every point at the resting height and forgets the values.
    void ResetGraph();
    /// Gives what `SignalWindow::Add` gives, or `SignalWindow::NOTHING` while the graph is being drawn.
    /// `blankValue` is not read.
    float AddToQueue(float value, bool hasExcessOverlap, bool blankValue);
    /// Methods 0 and 1 draw the same picture; any other draws nothing.
    void UpdateGraph(int method);
    void AddToQueueThenUpdate(float value);

    const SignalWindow& Values() const { return *window; }

private:
    void OnCreate() override;

    void Draw();

    std::optional<SignalWindow> window;
    bool ThereIsValueToBeUpdatedToGraph = false;
    bool UpdatingGraph = false;
};

}  // namespace exercises
