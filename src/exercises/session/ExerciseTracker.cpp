/*
 * Follows one session from start to stored record. StartExerciseEvent notes the time, names and
 * headset, CompleteSession looks at the headset again and marks a record as due, and
 * EndExerciseEvent stamps the record handed to it and starts saving and uploading. The stamp
 * copies fields held here, so the calls have to come in that order. A scene change between the
 * last two is logged as a lost record.
 */
#include "exercises/session/ExerciseTracker.h"

#include <utility>

#include "account/session/Profile.h"
#include "account/store/SaveLoadManager.h"
#include "engine/scene/Singleton.h"
#include "foundation/helpers/SystemHelper.h"
#include "headset/link/BKV_Manager.h"
#include "headset/link/Generation.h"
#include "platform/DeviceFacts.h"

namespace exercises {
namespace {

std::string TimeStamp() {
    return SystemHelper::DateTimeToString(Device().clock.UtcNow());
}

Task Upload(const std::shared_ptr<ExerciseRecord>& record) {
    if (auto classic = std::dynamic_pointer_cast<ClassicExerciseRecord>(record)) {
        return Profile::instance->UploadClassicExerciseRecordsTask(std::move(classic));
    }
    // A record that is not a classic one is taken to be a brain tracker record; any further type
    // would arrive here as a null pointer.
    return Profile::instance->UploadBrainTrackerExerciseRecordsTask(
        std::dynamic_pointer_cast<BrainTrackerExerciseRecord>(record));
}

}  // namespace

void ExerciseTracker::OnCreate() {
    KeepFirstCopy(instance, *this);
}

void ExerciseTracker::OnEnable() {
    Scenes().activeSceneChanged.Add(*this, &ExerciseTracker::LeftScene);
}

void ExerciseTracker::OnDisable() {
    Scenes().activeSceneChanged.Remove(*this);
}

void ExerciseTracker::LeftScene() {
    // The exchange clears the mark as it reads it, so one lost record is reported once, however
    // many scene changes follow.
    if (!std::exchange(isRecordDue, false)) return;
    LogError("A finished {} session was left without its record", method);
}

void ExerciseTracker::StartExerciseEvent(std::string exerciseMethod, std::string exerciseMode, int number) {
    startTime = TimeStamp();
    method = std::move(exerciseMethod);
    mode = std::move(exerciseMode);
    exerciseNumber = number;
    // Reset before the headset is read, so that a session without one does not inherit the version
    // and id of the session before.
    kelviruneVersion = "NO_KELVIRUNE";
    kelviruneMCUID.clear();
    isWithKelvirune = BKV_Manager::instance->IsLinkReady();
    if (isWithKelvirune) ReadHeadsetIdentity();
    isRecordDue = false;
}

void ExerciseTracker::CompleteSession() {
    isWithKelvirunePost = BKV_Manager::instance->IsLinkReady();
    // Now, and not at the hand-over: the headband may go during the last survey.
    if (isWithKelvirunePost) ReadHeadsetIdentity();
    isRecordDue = true;
}

void ExerciseTracker::EndExerciseEvent(std::shared_ptr<ExerciseRecord> record) {
    // Cleared first, since the record has now arrived and leaving the scene from here on is no
    // loss.
    isRecordDue = false;
    endTime = TimeStamp();
    Stamp(*record);
    LogDebug("Finished {} {} ({}): {} s, from {} to {}, {}", method, exerciseNumber, mode, record->duration,
             startTime, endTime, kelviruneVersion);
    // Gives the record away, so the log line, which reads its duration, has to come before.
    Start(SaveRecord(std::move(record)));
}

void ExerciseTracker::ReadHeadsetIdentity() {
    const BKV_Manager& link = *BKV_Manager::instance;
    kelviruneVersion = IsSecondGeneration(link.GetConnectedKVVersion()) ? "KELVIRUNE2" : "KELVIRUNE1";
    // An id that cannot be had now leaves the one read before.
    if (std::string id = link.GetConnectedKVMCUID(); !id.empty()) kelviruneMCUID = std::move(id);
}

void ExerciseTracker::Stamp(ExerciseRecord& record) const {
    record.startTime = startTime;
    record.endTime = endTime;
    record.deviceModel = Device().facts.model;
    record.deviceName = Device().facts.name;
    record.deviceType = Device().facts.type;
    record.devicePlatform = "ANDROID";
    record.kelviruneVersion = kelviruneVersion;
    record.kelviruneMCUID = kelviruneMCUID;
    // The shared fields above suit both kinds of record; these exist on the classic kind alone,
    // and the cast yields null for the other.
    if (auto* classic = dynamic_cast<ClassicExerciseRecord*>(&record)) {
        classic->method = method;
        classic->mode = mode;
        classic->exerciseNumber = exerciseNumber;
        classic->isWithKelvirune = HadHeadset();
    }
}

Task ExerciseTracker::SaveRecord(std::shared_ptr<ExerciseRecord> record) {
    record->uploadTime = TimeStamp();
    // Stored as pending under its upload time, so the local copy exists whatever becomes of the
    // request.
    SaveLoadManager::AddExerciseRecord(record, UploadStatus::Pending);
    // Before the upload as well, so that neither a crash nor a request that hangs can lose the session.
    SaveLoadManager::Save();

    Restart(uploadTask, Upload(record));
    // Waits on a copy of the slot, because the member is restarted when another record is saved
    // while this coroutine is suspended.
    const TaskSlot upload = uploadTask;
    co_await upload;
    // Saves a second time, so that changes made to the stored data during the upload reach storage
    // too.
    SaveLoadManager::Save();
}

}  // namespace exercises
