#pragma once

#include "exercises/summary/SummaryPanel.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The result page of a session, hidden at first; its object has a `UIObject`. Its button "Done" leads to the
/// main menu, unless `onDone` gives it another way back.
exercises::SummaryPanel& BuildSummaryPage(Object& canvas, const Action& onDone = {});

}  // namespace scenes
