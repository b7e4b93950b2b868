#pragma once

#include <string>

#include "account/store/SaveLoadManager.h"

namespace support {

inline constexpr const char* DATABASE_PASSWORD = "twelveletter";

/// Starts the store of the running engine for that address, as if a profile were there and logged in.
inline void StartPlayerStore(const std::string& email, const std::string& password = DATABASE_PASSWORD) {
    using account::SaveLoadManager;
    SaveLoadManager::Start(password);
    SaveLoadManager::SetProfile({.isLoggedIn = [] { return true; }, .onSaved = [](const auto&) {}});
    SaveLoadManager::GetPlayerData()->userProfile.email = email;
}

inline std::shared_ptr<account::ExerciseRecord> AddSession(
    const std::string& startTime, account::UploadStatus status = account::UploadStatus::Pending) {
    const auto record = std::make_shared<account::ClassicExerciseRecord>();
    record->startTime = startTime;
    return account::SaveLoadManager::AddExerciseRecord(record, status);
}

/// The start times of the store's records, joined.
inline std::string HeldSessions() {
    std::string times;
    for (const auto& record : account::SaveLoadManager::GetPlayerData()->exerciseRecord)
        times += record->startTime;
    return times;
}

}  // namespace support
