/*
 * Keeps a signal's latest values in a `SignalWindow` and redraws the line from it when
 * `UpdateGraph` asks.
 */
#include "exercises/braintracker/MovingLineGraph.h"

#include <utility>

namespace exercises {

void MovingLineGraph::OnCreate() {
    ResetGraph();
}

void MovingLineGraph::ResetGraph() {
    // Built anew, so that a changed `maxNumberOfElements` takes effect here.
    window.emplace(maxNumberOfElements);
    Draw();
    ThereIsValueToBeUpdatedToGraph = UpdatingGraph = false;
}

float MovingLineGraph::AddToQueue(float value, bool hasExcessOverlap, bool /*blankValue*/) {
    // The graph may be used before `OnCreate` has run, and then has no window yet.
    if (!window) ResetGraph();
    if (UpdatingGraph) return SignalWindow::NOTHING;
    ThereIsValueToBeUpdatedToGraph = true;
    return window->Add(value, hasExcessOverlap);
}

void MovingLineGraph::UpdateGraph(int method) {
    if (!window) ResetGraph();
    if (method == 0 || method == 1) {
        UpdatingGraph = true;
        Draw();
    }
    ThereIsValueToBeUpdatedToGraph = UpdatingGraph = false;
}

void MovingLineGraph::AddToQueueThenUpdate(float value) {
    AddToQueue(value, false, false);
    UpdateGraph(0);
}

void MovingLineGraph::Draw() {
    line->SetRelativePoints(window->Points(startingYPercentageValue));
}

}  // namespace exercises
