#pragma once

/// The server's names for the fields of a record, in the order in which they are sent. An upload and the
/// history use the same, so each list is written once and walked by a `visit(key, field)` that writes or
/// reads.
namespace account {

void VisitTimes(auto& record, auto&& visit) {
    visit("startTime", record.startTime);
    visit("endTime", record.endTime);
    visit("dateTimeUploaded", record.uploadTime);
}

void VisitMoods(auto& record, auto&& visit) {
    visit("moodAtStart", record.moodAtStart);
    visit("moodAtEnd", record.moodAtEnd);
}

void VisitMentalStates(auto& record, auto&& visit) {
    visit("mentalState", record.mentalState);
    visit("sessionEvents", record.sessionEvents);
}

void VisitClassicFields(auto& record, auto&& visit) {
    visit("method", record.method);
    visit("mode", record.mode);
    visit("exercise", record.exerciseNumber);
    visit("duration", record.duration);
    visit("withKelvirune", record.isWithKelvirune);
    VisitTimes(record, visit);
    visit("avgRelaxationAtStart", record.avgRelaxationStart);
    visit("avgRelaxationAtEnd", record.avgRelaxationEnd);
    visit("changeInRelaxation", record.changeInRelaxation);
    visit("avgAttentionAtStart", record.avgAttentionStart);
    visit("avgAttentionAtEnd", record.avgAttentionEnd);
    visit("mindfulnessAtStart", record.mindfulnessStart);
    visit("mindfulnessAtEnd", record.mindfulnessEnd);
    visit("changeInMindfulness", record.changeInMindfulness);
    visit("timeToEnterRelaxation", record.timeToEnterRelaxation);
    visit("totalTimeInRelaxation", record.totalTimeInRelaxation);
    VisitMoods(record, visit);
}

void VisitBrainTrackerFields(auto& record, auto&& visit) {
    visit("mentalState", record.mentalState);
    visit("avgAttention", record.averageAttention);
    visit("avgRelaxation", record.averageRelaxation);
    visit("avgMentalWorkload", record.averageMentalWorkload);
    visit("avgHeartRate", record.averageHeartRate);
    visit("avgSPO2", record.averageSPO2);
    VisitMoods(record, visit);
    visit("duration", record.duration);
    VisitTimes(record, visit);
}

/// These close both kinds of session.
void VisitDevices(auto& record, auto&& visitPhone, auto&& visitHeadband) {
    visitHeadband("kelviruneVersion", record.kelviruneVersion);
    visitPhone("deviceModel", record.deviceModel);
    visitPhone("deviceName", record.deviceName);
    visitPhone("deviceType", record.deviceType);
    visitPhone("devicePlatform", record.devicePlatform);
    visitHeadband("kelviruneMCUID", record.kelviruneMCUID);
}

}  // namespace account
