#pragma once

#include "account/store/ExerciseRecord.h"
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "exercises/summary/SummaryPanel.h"
#include "platform/Clock.h"

/// Stored records shown again on the summary pages that showed them live. Nothing is handed on: a replay
/// stores, uploads and exports nothing.
namespace exercises {

/// False, with the page untouched, when the record's mental states have no readable row.
bool ReplayClassicSummary(SummaryPanel& panel, const account::ClassicExerciseRecord& record,
                          const platform::Clock& clock);

/// The same, for a brain-tracker recording.
bool ReplayBrainTrackerSummary(BrainTracker_SummaryPanel& panel,
                               const account::BrainTrackerExerciseRecord& record,
                               const platform::Clock& clock);

}  // namespace exercises
