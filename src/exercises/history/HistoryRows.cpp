/*
 * Holds the rules that turn stored text and figures into what a history row shows, and into
 * readings for a replay. Nothing here keeps state: each function works from its arguments alone.
 * Mental states are read by splitting the text at "|" into rows and at "," into fields, then
 * dropping the rows that do not parse. Input that cannot be used ends as an empty result or "--",
 * which the callers test for.
 */
#include "exercises/history/HistoryRows.h"

#include <algorithm>
#include <cstdint>

#include "exercises/braintracker/BrainTrackerPanel.h"
#include "exercises/braintracker/MovingAverage.h"
#include "exercises/mood/MoodSurvey.h"
#include "exercises/summary/SummaryPanel.h"
#include "formats/Numbers.h"
#include "formats/Text.h"
#include "formats/TimeText.h"

namespace exercises {
namespace {

using enum UIReference::Colors;

/// Mindfulness at the end is compared with this.
constexpr std::int64_t BALANCE = 50;
/// Beyond this, either way, mindfulness counts as changed.
constexpr int STEADY_MINDFULNESS = 3;
/// At or below this, attention and relaxation ended too far apart to be mindful at all.
constexpr int UNBALANCED_MINDFULNESS = -50;

std::string WithoutQuotes(std::string_view text) {
    return formats::Trim(formats::ReplaceAll(text, "\"", ""));
}

/// The fields of each row, quotes removed.
std::vector<std::vector<std::string>> RowsOf(std::string_view text) {
    // For example, "80,60|75,62" gives two rows of two fields. The quotes are taken off each row
    // after the split, so a pair around the whole text goes too.
    std::vector<std::vector<std::string>> rows;
    if (text.empty()) return rows;
    for (const std::string& row : formats::Split(text, '|'))
        rows.push_back(formats::Split(WithoutQuotes(row), ','));
    return rows;
}

}  // namespace

FigureWord MindfulnessWord(int mindfulnessEnd, int avgAttentionEnd, int avgRelaxationEnd) {
    // The subtraction is done in 64 bits, so even the lowest int cannot overflow.
    const std::int64_t mindfulness = mindfulnessEnd - BALANCE;
    // An end of 54 is 4 above the balance and has increased; 47 to 53 is no change; 1 to 46 has
    // decreased. From 0 down, the lower average decides the advice, and equal averages give
    // "UI_NeedToRelax".
    if (mindfulness > STEADY_MINDFULNESS) return {.key = "UI_Increased", .color = Green};
    if (mindfulness >= -STEADY_MINDFULNESS) return {.key = "UI_NoChange", .color = Yellow};
    if (mindfulness > UNBALANCED_MINDFULNESS) return {.key = "UI_Decreased", .color = Orange};
    return {.key = avgAttentionEnd < avgRelaxationEnd ? "UI_NeedToFocus" : "UI_NeedToRelax", .color = Orange};
}

FigureWord NoFigureWord() {
    return {.text = "--", .color = Grey};
}

std::string MoodKey(std::string_view moodAtEnd) {
    // Capitals make the comparison ignore how the stored name was written, and stray quotes and
    // outer spaces are gone before it.
    const std::string name = formats::ToUpper(WithoutQuotes(moodAtEnd));
    for (int mood = 0; mood < MoodSurvey::COUNT; ++mood) {
        if (MoodSurvey::MoodName(mood) == name) return MoodSurvey::MoodIndexToText(mood);
    }
    return "";
}

std::optional<platform::DateTime> LocalTimeOf(std::string_view storedTime, const platform::Clock& clock) {
    const std::optional<formats::ReadTime> read = formats::ParseDateTime(WithoutQuotes(storedTime));
    if (!read) return std::nullopt;
    // Only a time marked as UTC is converted. Shifting the others as well would move them away
    // from the time as written.
    return read->isUtc ? clock.ToLocal(read->time) : read->time;
}

std::string RowDate(const std::optional<platform::DateTime>& localTime) {
    return localTime ? formats::FormatDateTime(*localTime, SummaryPanel::DATE_FORMAT) : "--";
}

// Case matters here. `HistoryLogEntry::PictureOf` tests the same three names, so a new method has
// to be added in both places.
bool IsClassicMethod(std::string_view method) {
    return method == "Breathe" || method == "Listen" || method == "Move";
}

ClassicReadings ReadClassicMentalState(std::string_view text) {
    ClassicReadings readings;
    for (const std::vector<std::string>& fields : RowsOf(text)) {
        if (fields.size() < 2) continue;
        const std::optional<float> attention = formats::ParseFloat(fields[0]);
        const std::optional<float> relaxation = formats::ParseFloat(fields[1]);
        // Both values must parse before either is stored. The two lists therefore stay equally
        // long, an index means the same row in each, and testing one for emptiness covers both.
        if (!attention || !relaxation) continue;
        readings.attention.push_back(*attention);
        readings.relaxation.push_back(*relaxation);
    }
    return readings;
}

TrackerReadings ReadTrackerMentalState(std::string_view text) {
    TrackerReadings readings;
    for (const std::vector<std::string>& fields : RowsOf(text)) {
        // Fields beyond the fifth are ignored, while a row with fewer is dropped whole.
        if (fields.size() < 5) continue;
        const std::optional<float> attention = formats::ParseFloat(fields[0]);
        const std::optional<float> relaxation = formats::ParseFloat(fields[1]);
        const std::optional<float> workload = formats::ParseFloat(fields[2]);
        const std::optional<int> heartRate = formats::ParseInt(fields[3]);
        const std::optional<int> spo2 = formats::ParseInt(fields[4]);
        // One bad field drops the row from all five lists, which keeps them in step.
        if (!attention || !relaxation || !workload || !heartRate || !spo2) continue;
        readings.attention.push_back(*attention);
        readings.relaxation.push_back(*relaxation);
        readings.mentalWorkload.push_back(*workload);
        readings.heartRate.push_back(*heartRate);
        readings.spo2.push_back(*spo2);
    }
    return readings;
}

std::vector<float> Smoothen(std::span<const float> values) {
    // A new average for each call, so no series runs into the next. The result has one value for
    // each input.
    MovingAverage average(BrainTrackerPanel::MOVINGLIST_MAX_LIMIT);
    std::vector<float> smoothened;
    for (const float value : values) smoothened.push_back(average.Add(value));
    return smoothened;
}

std::vector<std::size_t> NewestFirst(std::size_t recordCount, int count) {
    std::vector<std::size_t> chosen;
    // A negative count becomes 0 before it turns unsigned, where it would otherwise be huge. With
    // 5 records and a count of 3 the result is 4, 3, 2; with 2 records and a count of 30 it is 1,
    // 0.
    const std::size_t listed = std::min<std::size_t>(recordCount, std::max(count, 0));
    for (std::size_t i = 0; i < listed; ++i) chosen.push_back(recordCount - 1 - i);
    return chosen;
}

}  // namespace exercises
