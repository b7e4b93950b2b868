/*
 * Draws a session's figures into the chart: the two lines and the relaxed zone on one scale, then
 * the time markers and the two value labels. It expects a session length above zero, because the
 * entry line's position divides by it.
 */
#include "exercises/summary/RelaxationChart.h"

#include "exercises/summary/SessionFigures.h"
#include "exercises/summary/SummaryPanel.h"
#include "formats/Text.h"
#include "foundation/helpers/SystemHelper.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

constexpr int GRAPH_POINTS = 50;

// Drops the parentheses and breaks the line after each hyphen, so "(Pre-session)" would read
// "Pre-" above "session".
std::string PresessionLabel() {
    std::string text = Localized("UI_Presession");
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    return formats::ReplaceAll(text, "-", "-\n");
}

void SetHeight(const Label& label, float height) {
    Pin(label.Transform(), {label.Transform().AnchorMin().x, height});
}

}  // namespace

void RelaxationChart::Show(const SessionFigures& figures) const {
    ShowLines(figures);
    ShowTimeMarkers(figures);
    relaxationGraphInitialValue->SetText(PresessionLabel());
    relaxationGraphFinalValue->SetText(fmt::format("{:+}%", figures.changeInRelaxation));
    SetHeight(*relaxationGraphInitialValue, figures.relaxationBefore);
    SetHeight(*relaxationGraphFinalValue, figures.relaxationAfter);
}

void RelaxationChart::ShowLines(const SessionFigures& figures) const {
    const float overshoot = figures.overshoot;
    const auto plot = [&](LineGraph& graph, const std::vector<float>& values, int kept) {
        graph.PlotPoints(SystemHelper::ResampleValues(values, GRAPH_POINTS, kept), -overshoot, 1 + overshoot);
    };
    plot(*attentionGraphLineValue, figures.attention, 0);
    // The entry time counts from 1, so less 1 it is the index of the first relaxed value.
    plot(*relaxationGraphLineValue, figures.shiftedRelaxation, figures.timeToEnterRelaxation - 1);

    // The zone's lower edge on the widened scale: an overshoot of 0.1 puts the level 0.6 at 0.7 /
    // 1.2, or about 0.58.
    const float lowerEdge = (overshoot + SessionFigures::RELAXED_LEVEL) / (1 + 2 * overshoot);
    relaxationGraphGreenzone->SetAnchors({0, WithinChart(lowerEdge)}, anchor::TOP_RIGHT);
}

void RelaxationChart::ShowTimeMarkers(const SessionFigures& figures) const {
    const auto& [start, entry, end] = relaxationGraphTimeMarkers;
    const int entered = figures.timeToEnterRelaxation;
    start->SetText(SummaryPanel::TimeToString(0));
    end->SetText(SummaryPanel::TimeToString(figures.length));
    // Stays blank when it would only repeat the end's time.
    entry->SetText(entered > 0 && entered != figures.length ? SummaryPanel::TimeToString(entered) : "");

    // An entry time of -1 gives a negative fraction, which lands at 0, and the line is hidden
    // below.
    const float x = WithinChart(static_cast<float>(entered) / static_cast<float>(figures.length));
    entryLine->SetAnchors({x, 0}, {x, 1});
    entryLine->Owner().SetActive(entered > 0);
}

}  // namespace exercises
