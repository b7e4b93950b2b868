#include "foundation/saveddata/LocalDataSystem.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "formats/TextArchive.h"
#include "foundation/helpers/SystemHelper.h"
#include "platform/Files.h"

namespace foundation {
namespace {

using SavedDataType = SavedData::SavedDataType;

constexpr std::size_t SIZE_LIMIT = 16 << 20;

std::string TypeName(SavedDataType type) {
    constexpr std::array NAMES = {
        "None",         "UserProfile", "LoginToken",    "Settings",         "KelviruneConnections",
        "ModuleAccess", "ModuleData",  "SessionRecord", "ActivityProgress", "MageneConnections"};
    return NAMES.at(static_cast<std::size_t>(type));
}

/// Without its namespaces.
std::string ClassName(const SavedData& data) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(data).name(), nullptr, nullptr, nullptr), std::free);
    if (!demangled) throw std::bad_alloc();
    const std::string name = demangled.get();
    return name.substr(name.rfind(':') + 1);
}

std::string BaseName(const SavedData& data, SavedDataType type) {
    return type == SavedDataType::ModuleData ? ClassName(data) : TypeName(type);
}

std::string DataFolder() {
    return Device().files.DataFolder() + '/';
}

/// The files of one record. The plain file is never written, but one that lies about is cleared away.
struct RecordFiles {
    RecordFiles(std::string name, bool userSpecific)
        : name(std::move(name)), folder(userSpecific ? LocalDataSystem::GetUserSavePath() : DataFolder()) {}

    std::string EntryName() const { return name + ".brelinfile"; }
    std::string Plain() const { return folder + EntryName(); }
    std::string Archive() const { return folder + name + ".zip"; }
    formats::TextArchive Format(const std::string& password) const {
        return {EntryName(), password, SIZE_LIMIT};
    }

    std::string name;
    std::string folder;
};

void Write(const SavedData& data, const RecordFiles& record, const std::string& password) {
    const std::string json = data.ConvertToJSON();
    LogDebug("JSON data to be saved to file: {}", json);
    LogDebug("Zipping");
    const std::string archive = record.Format(password).Pack(json);

    platform::Files& files = Device().files;
    files.CreateFolder(record.folder);
    files.Replace(record.Archive(), archive);
    SystemHelper::DeleteFile(record.Plain());
}

void Read(SavedData& data, const RecordFiles& record, const std::string& password) {
    platform::Files& files = Device().files;
    if (files.Exists(record.Archive()))
        data.ParseFromLocalSerializedJSON(record.Format(password).Unpack(files.Read(record.Archive())));
    SystemHelper::DeleteFile(record.Plain());
}

void WhileBusy(bool& busy, std::string_view activity, const RecordFiles& record, const Action& work) {
    busy = true;
    try {
        work();
    } catch (const std::exception& error) {
        LogError("Error while {} {}: {}", activity, record.name, error.what());
    }
    busy = false;
}

}  // namespace

void LocalDataSystem::OnCreate() {
    if (!instance) instance = *this;
}

void LocalDataSystem::Save(SavedData& data, SavedDataType type, bool userSpecific) {
    const RecordFiles record(BaseName(data, type), userSpecific);
    WhileBusy(data.SavingToLocal, "saving", record, [&] { Write(data, record, password); });
}

void LocalDataSystem::Load(SavedData& data, SavedDataType type, bool userSpecific) {
    const RecordFiles record(BaseName(data, type), userSpecific);
    WhileBusy(data.LoadingFromLocal, "loading", record, [&] { Read(data, record, password); });
}

void LocalDataSystem::Delete(SavedDataType type, bool userSpecific) {
    const RecordFiles record(TypeName(type), userSpecific);
    SystemHelper::DeleteFile(record.Plain());
    SystemHelper::DeleteFile(record.Archive());
}

bool LocalDataSystem::CheckExistingSavedData(SavedDataType type, bool userSpecific) const {
    const RecordFiles record(TypeName(type), userSpecific);
    return Device().files.Exists(record.Plain()) || Device().files.Exists(record.Archive());
}

std::string LocalDataSystem::GetUserSavePath() {
    return DataFolder();
}

void LocalDataSystem::DeleteUserDirectory() {
    Device().files.DeleteFolder(GetUserSavePath());
}

}  // namespace foundation
