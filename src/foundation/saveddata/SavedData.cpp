#include "foundation/saveddata/SavedData.h"

#include "foundation/helpers/SystemHelper.h"
#include "foundation/saveddata/LocalDataSystem.h"

namespace foundation {

void SavedData::SaveToLocal() {
    if (!SavingToLocal) LocalDataSystem::instance->Save(*this, savedDataType, true);
}

void SavedData::LoadFromLocal() {
    if (!LoadingFromLocal) LocalDataSystem::instance->Load(*this, savedDataType, true);
}

void SavedData::ParseFromQueryResponseJSON(const std::string& /*json*/, const std::any& /*param*/) {
    SetUploadStatus(UploadStatus::Uploaded);
}

void SavedData::Describe(formats::JsonFields& fields) {
    fields.Add("savedDataType", savedDataType);
    fields.Add("dateTimeSynced", dateTimeSynced);
    fields.Add("uploadStatus", uploadStatus);
}

void SavedData::ParseFromLocalSerializedJSON(const std::string& json) {
    const auto stored = formats::FromJson<SavedData>(json);
    dateTimeSynced = stored.dateTimeSynced;
    uploadStatus = stored.uploadStatus;
}

void SavedData::SetUploadStatus(UploadStatus status) {
    if (status == UploadStatus::Uploaded)
        dateTimeSynced = SystemHelper::DateTimeToString(Device().clock.UtcNow());
    uploadStatus = status;
}

}  // namespace foundation
