/*
 * Names the fields of each kind of record for the JSON code, which uses them to write a record and
 * to read it back. The derived kinds add the common fields first and then their own. Describe is
 * not virtual: called through an ExerciseRecord it gives the common fields alone, so callers must
 * first cast to the real class, as the database does. A field that is missing from these lists is
 * not stored.
 */
#include "account/store/ExerciseRecord.h"

#include "formats/Json.h"

namespace account {

void ExerciseRecord::Describe(formats::JsonFields& fields) {
    fields.Add("userID", userID);
    fields.Add("sessionID", sessionID);
    fields.Add("duration", duration);
    // The store recognises a session by its start and end time together, so both must come back
    // from the file unchanged.
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("uploadTime", uploadTime);
    fields.Add("moodAtStart", moodAtStart);
    fields.Add("moodAtEnd", moodAtEnd);
    fields.Add("mentalState", mentalState);
    fields.Add("kelviruneVersion", kelviruneVersion);
    fields.Add("deviceModel", deviceModel);
    fields.Add("deviceName", deviceName);
    fields.Add("deviceType", deviceType);
    fields.Add("devicePlatform", devicePlatform);
    fields.Add("kelviruneMCUID", kelviruneMCUID);
    // Decides whether the record still counts as pending after a restart.
    fields.Add("uploadStatus", uploadStatus);
}

void ClassicExerciseRecord::Describe(formats::JsonFields& fields) {
    ExerciseRecord::Describe(fields);
    fields.Add("mentalStateSession", mentalStateSession);
    fields.Add("method", method);
    fields.Add("exerciseNumber", exerciseNumber);
    fields.Add("isWithKelvirune", isWithKelvirune);
    fields.Add("mode", mode);
    fields.Add("avgRelaxationStart", avgRelaxationStart);
    fields.Add("avgRelaxationEnd", avgRelaxationEnd);
    fields.Add("changeInRelaxation", changeInRelaxation);
    fields.Add("avgAttentionStart", avgAttentionStart);
    fields.Add("avgAttentionEnd", avgAttentionEnd);
    fields.Add("mindfulnessStart", mindfulnessStart);
    fields.Add("mindfulnessEnd", mindfulnessEnd);
    fields.Add("changeInMindfulness", changeInMindfulness);
    fields.Add("timeToEnterRelaxation", timeToEnterRelaxation);
    fields.Add("totalTimeInRelaxation", totalTimeInRelaxation);
    fields.Add("sessionEvents", sessionEvents);
    // A second status, because the mental states are uploaded apart from the record. The store's
    // test for pending records looks at uploadStatus alone.
    fields.Add("mentalStatesUploadStatus", mentalStatesUploadStatus);
}

// This kind has no upload status of its own; the common one covers it all.
void BrainTrackerExerciseRecord::Describe(formats::JsonFields& fields) {
    ExerciseRecord::Describe(fields);
    fields.Add("averageAttention", averageAttention);
    fields.Add("averageRelaxation", averageRelaxation);
    fields.Add("averageMentalWorkload", averageMentalWorkload);
    fields.Add("averageHeartRate", averageHeartRate);
    fields.Add("averageSPO2", averageSPO2);
}

}  // namespace account
