/*
 * Sends pending records and marks them as uploaded in place. `UploadRecord` checks the record,
 * sets its mark and lets an `Upload` choose the requests by type: a tracker record takes one post,
 * a classic record two, the second only after the first has given an id. A failed post is logged
 * and leaves `uploadStatus` as it was.
 */
#include "account/sync/Uploads.h"

#include <algorithm>

#include "account/server/Answers.h"
#include "account/server/RequestBodies.h"
#include "account/store/SaveLoadManager.h"

namespace account {
namespace {

/// The requests of one record. They all carry the token with which the upload began.
class Upload {
public:
    explicit Upload(Profile& profile) : profile(profile), headers(profile.GetAPIHeader()) {}

    Task Send(ClassicExerciseRecord& record) {
        const HttpResponse answer = co_await Post(API_UPLOADMENTALSTATESESSION, MentalStateBody(record));
        // `NOT_FOUND` counts as success with id 0, so the session itself is still sent. Any other
        // failure gives no id and ends the upload here.
        const std::optional<int> id = answer.status == NOT_FOUND ? 0 : IdOf(answer);
        record.mentalStatesUploadStatus = id ? UploadStatus::Uploaded : UploadStatus::Pending;
        if (!id) co_return LogError("mental states session records upload failed: {}", FaultOf(answer));
        record.mentalStateSession = *id;
        co_await SendSession(record, API_UPLOADCLASSICEXERCISERECORDS, SessionBody(record));
    }

    Task Send(BrainTrackerExerciseRecord& record) {
        return SendSession(record, API_UPLOADBRAINTRACKEREXERCISERECORDS, SessionBody(record));
    }

private:
    static std::optional<int> IdOf(const HttpResponse& answer) {
        return answer.Succeeded() ? ReadId(answer.body) : std::nullopt;
    }

    static std::string FaultOf(const HttpResponse& answer) {
        return answer.Succeeded() ? "the answer has no id" : answer.error;
    }

    // `body` is taken by value, so the coroutine's frame owns the text while it waits.
    Task SendSession(ExerciseRecord& record, const char* api, std::string body) {
        const HttpResponse answer = co_await Post(api, std::move(body));
        const std::optional<int> id = IdOf(answer);
        if (!id) co_return LogError("Exercise records upload failed: {}", FaultOf(answer));
        // Id and status change with no wait between them, so no other task on this thread meets an
        // uploaded record without its id, by which `IsSameSession` compares it.
        record.sessionID = *id;
        record.uploadStatus = UploadStatus::Uploaded;
    }

    TaskOf<HttpResponse> Post(const char* api, std::string body) {
        HttpRequest request{
            .method = "POST", .url = profile.Url() + api, .headers = headers, .body = std::move(body)};
        HttpResponse answer = co_await Exchange(std::move(request), true);
        // A login that waits for many records is making progress, and must not run into its time limit.
        profile.http->stopCountdown();
        co_return answer;
    }

    Profile& profile;
    HttpHeaders headers;
};

bool MaySend(const Profile& profile, const std::shared_ptr<ExerciseRecord>& record) {
    const ExerciseRecords pending = SaveLoadManager::GetPendingExerciseRecords();
    return std::ranges::find(pending, record) != pending.end() && !profile.uploadsUnderWay.IsSet(*record);
}

}  // namespace

Task UploadRecord(Profile& profile, std::shared_ptr<ExerciseRecord> record) {
    // No wait lies between this check and the mark below, so two tasks cannot both start on one
    // record.
    if (!MaySend(profile, record)) co_return;
    const UploadMarks::Mark mark = profile.uploadsUnderWay.Set(*record);
    Upload upload(profile);
    if (auto* classic = dynamic_cast<ClassicExerciseRecord*>(record.get())) {
        co_await upload.Send(*classic);
    } else if (auto* tracked = dynamic_cast<BrainTrackerExerciseRecord*>(record.get())) {
        co_await upload.Send(*tracked);
    }
}

Task UploadPendingRecords(Profile& profile) {
    LogDebug("Synching unuploaded data");
    const ExerciseRecords pending = SaveLoadManager::GetPendingExerciseRecords();
    // The list is a snapshot and the user may change between uploads; `UploadRecord` therefore
    // checks each record again when its turn comes.
    for (const auto& record : pending) co_await UploadRecord(profile, record);
    SaveLoadManager::Save();
    LogDebug("Synching Done");
}

}  // namespace account
