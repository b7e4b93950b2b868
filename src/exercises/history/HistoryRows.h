#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/Prelude.h"
#include "exercises/summary/Verdicts.h"
#include "platform/Clock.h"

/// How a stored record is put into a row of the history, and read back for its summary. The server's history
/// is outside input: whatever it holds gives a sensible row, or nothing to replay.
namespace exercises {

/// By how far the mindfulness at the end lies from its balance at 50, with the two averages to tell which one
/// lagged far behind.
FigureWord MindfulnessWord(int mindfulnessEnd, int avgAttentionEnd, int avgRelaxationEnd);
/// In place of both figures of a session without a headband.
FigureWord NoFigureWord();

/// The message key of a stored mood: "RELAXED" gives "Relaxed". What is no sub-mood gives nothing.
std::string MoodKey(std::string_view moodAtEnd);

/// The phone's local time of a stored time. A time without a zone is taken as it is written.
std::optional<platform::DateTime> LocalTimeOf(std::string_view storedTime, const platform::Clock& clock);
/// "yyyy/MM/dd", or "--" for a time that could not be read.
std::string RowDate(const std::optional<platform::DateTime>& localTime);

/// Whether the method names one of the exercises that have pictures and titles.
bool IsClassicMethod(std::string_view method);

/// The readings of a classic record's mental states: a row a second, attention then relaxation.
struct ClassicReadings {
    std::vector<float> attention;
    std::vector<float> relaxation;
};
ClassicReadings ReadClassicMentalState(std::string_view text);

/// The samples of a brain-tracker recording, a row a second.
struct TrackerReadings {
    std::vector<float> attention;
    std::vector<float> relaxation;
    std::vector<float> mentalWorkload;
    std::vector<int> heartRate;
    std::vector<int> spo2;
};
TrackerReadings ReadTrackerMentalState(std::string_view text);

/// For each second, the mean of that second and the two before it, as far as they exist: the live smoothing.
std::vector<float> Smoothen(std::span<const float> values);

/// Which records to list: the last `count` of them, newest first.
std::vector<std::size_t> NewestFirst(std::size_t recordCount, int count);

}  // namespace exercises
