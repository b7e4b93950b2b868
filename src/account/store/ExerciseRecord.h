#pragma once

#include <cstdint>
#include <string>

namespace formats {
class JsonFields;
}

namespace account {

enum class UploadStatus : std::int32_t { Pending, Uploaded };

/// What every finished session leaves. Its kind is told by its class, with `dynamic_cast`.
struct ExerciseRecord {
    std::int32_t userID = 0;
    /// The server's id; 0 until uploaded.
    std::int32_t sessionID = 0;
    /// In seconds.
    std::int32_t duration = 0;
    /// In UTC, as "yyyy-MM-ddTHH:mm:ssZ".
    std::string startTime;
    std::string endTime;
    std::string uploadTime;
    std::string moodAtStart;
    std::string moodAtEnd;
    /// The samples of each second.
    std::string mentalState;
    /// Empty without a headband.
    std::string kelviruneVersion;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string devicePlatform;
    std::string kelviruneMCUID;
    UploadStatus uploadStatus = UploadStatus::Pending;

    virtual ~ExerciseRecord() = default;
    bool operator==(const ExerciseRecord&) const = default;
    void Describe(formats::JsonFields& fields);
};

/// A session of Breathe, Listen or Move. The server keeps its mental states apart from the rest.
struct ClassicExerciseRecord : ExerciseRecord {
    /// The server's id of the mental states.
    std::int32_t mentalStateSession = 0;
    std::string method;
    std::int32_t exerciseNumber = 0;
    bool isWithKelvirune = false;
    std::string mode;
    std::int32_t avgRelaxationStart = 0;
    std::int32_t avgRelaxationEnd = 0;
    std::int32_t changeInRelaxation = 0;
    std::int32_t avgAttentionStart = 0;
    std::int32_t avgAttentionEnd = 0;
    std::int32_t mindfulnessStart = 0;
    std::int32_t mindfulnessEnd = 0;
    std::int32_t changeInMindfulness = 0;
    std::int32_t timeToEnterRelaxation = 0;
    std::int32_t totalTimeInRelaxation = 0;
    std::string sessionEvents;
    UploadStatus mentalStatesUploadStatus = UploadStatus::Pending;

    bool operator==(const ClassicExerciseRecord&) const = default;
    void Describe(formats::JsonFields& fields);
};

struct BrainTrackerExerciseRecord : ExerciseRecord {
    std::int32_t averageAttention = 0;
    std::int32_t averageRelaxation = 0;
    std::int32_t averageMentalWorkload = 0;
    std::int32_t averageHeartRate = 0;
    std::int32_t averageSPO2 = 0;

    bool operator==(const BrainTrackerExerciseRecord&) const = default;
    void Describe(formats::JsonFields& fields);
};

}  // namespace account
