#pragma once

#include <memory>
#include <string>

#include "account/store/ExerciseRecord.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Finishes the record of every session: it is told when one starts, and is handed the record at its end, to
/// stamp, store and upload. App-wide.
class ExerciseTracker : public Component {
public:
    static inline Ref<ExerciseTracker> instance;

    /// Whether a headband was ready when the session started.
    bool isWithKelvirune = false;
    /// The same at its end.
    bool isWithKelvirunePost = false;

    bool HadHeadset() const { return isWithKelvirune || isWithKelvirunePost; }

    /// The mode is the message key of the sub-exercise's title, and the number counts from 1.
    void StartExerciseEvent(std::string exerciseMethod, std::string exerciseMode, int number);
    /// The session has run its time, and notes whether a headband is ready at its end, and which. Its record
    /// is due from now on: nothing may take the user out of the scene before it is handed over.
    void CompleteSession();
    bool IsRecordDue() const { return isRecordDue; }
    /// The record is on disk, as pending, when this returns.
    void EndExerciseEvent(std::shared_ptr<ExerciseRecord> record);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LeftScene();

    void ReadHeadsetIdentity();
    void Stamp(ExerciseRecord& record) const;
    Task SaveRecord(std::shared_ptr<ExerciseRecord> record);

    std::string method;
    std::string mode;
    int exerciseNumber = 0;
    std::string startTime;
    std::string endTime;
    std::string kelviruneVersion;
    std::string kelviruneMCUID;
    bool isRecordDue = false;
    TaskSlot uploadTask;
};

}  // namespace exercises
