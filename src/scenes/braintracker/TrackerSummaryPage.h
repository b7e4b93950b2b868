#pragma once

#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "scenes/Prelude.h"

namespace scenes {

/// The brain tracker's result page, hidden at first; its object has a `UIObject`. Its button "Done" leads to
/// the main menu, unless `onDone` gives it another way back.
exercises::BrainTracker_SummaryPanel& BuildTrackerSummaryPage(Object& canvas, const Action& onDone = {});

}  // namespace scenes
