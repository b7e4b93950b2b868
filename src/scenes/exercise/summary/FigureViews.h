#pragma once

#include "exercises/summary/SummaryPanel.h"
#include "scenes/Prelude.h"

/// The two tabs of the summary that need a headband. Each adds its chart and its figures to a column.
namespace scenes {

void BuildRelaxationView(Object& column, SummaryPanel& panel);
void BuildMindfulnessView(Object& column, SummaryPanel& panel);

}  // namespace scenes
