#pragma once

#include <any>
#include <optional>
#include <string>

#include "formats/Json.h"
#include "foundation/Prelude.h"

namespace foundation {

/// The base of the small records that `LocalDataSystem` keeps on the phone. A subclass names its type to the
/// constructor, adds its fields in `Describe`, and takes them over in `ParseFromLocalSerializedJSON`.
class SavedData {
public:
    /// The values are stored, and the names are those of the files.
    enum class SavedDataType {
        None,
        UserProfile,
        LoginToken,
        Settings,
        KelviruneConnections,
        ModuleAccess,
        ModuleData,
        SessionRecord,
        ActivityProgress,
        MageneConnections,
    };
    enum class UploadStatus { None = -1, Pending, Uploaded, PartiallyUploaded };

    explicit SavedData(SavedDataType type = SavedDataType::None) : savedDataType(type) {}
    virtual ~SavedData() = default;

    bool SavingToLocal = false;
    bool SavingToServer = false;
    bool LoadingFromLocal = false;
    bool LoadingFromServer = false;

    Event<> e_OnSaveToServerSuccessful;
    Event<> e_OnLoadFromServerSuccessful;
    Event<> e_OnSaveToServerFailed;
    Event<> e_OnLoadFromServerFailed;

    void OnSaveToServerSuccessful() { e_OnSaveToServerSuccessful.Raise(); }
    virtual void OnLoadFromServerSuccessful(const std::any& /*param*/) {
        e_OnLoadFromServerSuccessful.Raise();
    }
    virtual void OnSaveToServerFailed() { e_OnSaveToServerFailed.Raise(); }
    virtual void OnLoadFromServerFailed(const std::any& /*param*/) { e_OnLoadFromServerFailed.Raise(); }

    /// Both are done when they return, and need a `LocalDataSystem`.
    virtual void SaveToLocal();
    virtual void LoadFromLocal();
    bool IsSaving() const { return SavingToLocal || SavingToServer; }
    virtual bool IsLoading() const { return LoadingFromLocal || LoadingFromServer; }

    /// The JSON for the server, if this kind of record is sent there.
    virtual std::optional<std::string> ConvertToUploadable(const std::any& /*param*/) const { return {}; }
    virtual void ParseFromQueryResponseJSON(const std::string& json, const std::any& param);

    virtual void Describe(formats::JsonFields& fields);
    std::string ConvertToJSON() const { return formats::ToJson(*this); }
    /// Throws `FormatError`. An override parses the whole text before it changes anything, and calls this.
    virtual void ParseFromLocalSerializedJSON(const std::string& json);

    /// `Uploaded` also notes the time.
    void SetUploadStatus(UploadStatus status);
    UploadStatus GetUploadStatus() const { return uploadStatus; }
    const std::string& GetDateTimeSynced() const { return dateTimeSynced; }
    SavedDataType GetSavedDataType() const { return savedDataType; }

private:
    SavedDataType savedDataType;
    std::string dateTimeSynced;
    UploadStatus uploadStatus = UploadStatus::None;
};

}  // namespace foundation
