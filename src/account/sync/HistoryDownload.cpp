/*
 * Fetches the server's records and merges them with the local list. `DownloadHistory` pings, notes
 * which local records are already uploaded, sends the query, merges and saves. The pointer to the
 * player data stands for the user: it is compared again after each wait, and a changed one ends
 * the task.
 */
#include "account/sync/HistoryDownload.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <typeinfo>

#include "account/server/Answers.h"
#include "account/server/CheckInternetConnection.h"
#include "account/store/SaveLoadManager.h"

namespace account {
namespace {

using RecordSet = std::set<std::shared_ptr<ExerciseRecord>>;

TaskOf<std::optional<History>> QueryExerciseRecords(Profile& profile) {
    const std::string query = Profile::SetAPIHeader({{"max", "0"}, {"allData", "true"}});
    const WebRequest request =
        profile.http->GET(profile.Url(), API_QUERYEXERCISERECORDS + query, profile.GetAPIHeader(), true);
    const HttpResponse answer = co_await request.Answer();
    if (!answer.Succeeded()) {
        LogError("Error in getting exercise records: {}", answer.error);
        co_return std::nullopt;
    }
    std::optional<History> history = ReadHistory(answer.body);
    if (history) LogDebug("Getting a total of {} exercise records done.", history->records.size());
    co_return history;
}

RecordSet UploadedOf(const ExerciseRecords& records) {
    RecordSet uploaded;
    for (const auto& record : records) {
        if (record->uploadStatus == UploadStatus::Uploaded) uploaded.insert(record);
    }
    return uploaded;
}

/// A pending record has no id yet, though the server may have it already.
bool IsSameSession(const ExerciseRecord& local, const ExerciseRecord& remote) {
    if (typeid(local) != typeid(remote)) return false;
    if (local.uploadStatus == UploadStatus::Uploaded) return local.sessionID == remote.sessionID;
    return std::tie(local.startTime, local.endTime, local.duration) ==
           std::tie(remote.startTime, remote.endTime, remote.duration);
}

/// The answer speaks only for the records that were uploaded before the question was asked.
ExerciseRecords Merge(History history, const ExerciseRecords& local, const RecordSet& uploadedBefore) {
    ExerciseRecords kept;
    for (const auto& record : local) {
        const bool listIsCutShort =
            !history.hasAllBrainTrackerRecords && dynamic_cast<BrainTrackerExerciseRecord*>(record.get());
        if (uploadedBefore.contains(record) && !listIsCutShort) continue;
        // The local object stays and the server's copy goes, so an upload under way still updates
        // the record that is in the list.
        std::erase_if(history.records, [&](const auto& remote) { return IsSameSession(*record, *remote); });
        kept.push_back(record);
    }
    history.records.insert(history.records.end(), kept.begin(), kept.end());
    std::ranges::stable_sort(history.records, {}, &ExerciseRecord::endTime);
    // `records` is a member, not a local variable, so without the move it would be copied.
    return std::move(history.records);
}

}  // namespace

Task DownloadHistory(Profile& profile) {
    const std::shared_ptr<PlayerData> data = profile.GetPlayerData();
    const int reach = co_await CheckInternetConnection::instance->PingServer();
    if (reach != CheckInternetConnection::REACHABLE || data != profile.GetPlayerData()) co_return;

    LogDebug("Getting uploaded data");
    // Must come before the query: a record whose upload ends while the answer is on its way may be
    // absent from it, and would otherwise be dropped.
    const RecordSet uploadedBefore = UploadedOf(data->exerciseRecord);
    std::optional<History> history = co_await QueryExerciseRecords(profile);
    if (!history || data != profile.GetPlayerData()) co_return;

    // Reads the local list as it is now, so records added during the query take part in the merge.
    data->exerciseRecord = Merge(std::move(*history), data->exerciseRecord, uploadedBefore);
    LogDebug("Saving current player data");
    SaveLoadManager::Save();
}

}  // namespace account
