#pragma once

#include <optional>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"
#include "platform/Clock.h"

namespace exercises {

/// A row of the history for a brain-tracker recording: its day and its averages. `HistoryLogManager` fills it
/// and binds its button.
class HistoryBrainTrackerLogEntry : public Component {
public:
    Ref<Label> dateText, relaxationText, attentionText, mentalWorkloadText, heartRateText;
    Ref<Button> viewSummaryBtn;

    /// Local time; none when the record's could not be read.
    std::optional<platform::DateTime> date;

    /// The three mental states in whole percent, the heart rate in beats a minute.
    void NewEntry(const std::optional<platform::DateTime>& date, int averageRelaxation, int averageAttention,
                  int averageMentalWorkload, int averageHeartRate);
};

}  // namespace exercises
