/*
 * Fills one pooled row with a recording's day and averages: the time is kept in `date`, a time
 * that could not be read shows as "--", and only the heart rate goes without a percent sign.
 */
#include "exercises/history/HistoryBrainTrackerLogEntry.h"

#include "exercises/history/HistoryRows.h"

namespace exercises {

void HistoryBrainTrackerLogEntry::NewEntry(const std::optional<platform::DateTime>& time,
                                           int averageRelaxation, int averageAttention,
                                           int averageMentalWorkload, int averageHeartRate) {
    date = time;
    dateText->SetText(RowDate(time));
    relaxationText->SetText(fmt::format("{}%", averageRelaxation));
    attentionText->SetText(fmt::format("{}%", averageAttention));
    mentalWorkloadText->SetText(fmt::format("{}%", averageMentalWorkload));
    heartRateText->SetText(fmt::format("{}", averageHeartRate));
}

}  // namespace exercises
