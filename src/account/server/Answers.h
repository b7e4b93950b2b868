#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/session/UserInfo.h"
#include "account/store/PlayerData.h"

/// Readers of the API's answers. None throws, whatever the text.
namespace account {

/// The token of a login that was accepted.
std::optional<std::string> ReadAccessToken(std::string_view answer);
/// Why a login or a registration was refused, such as "REG001".
std::optional<std::string> ReadErrorCode(std::string_view answer);
/// The id under which an upload was stored.
std::optional<int> ReadId(std::string_view answer);

/// A login trims the texts and takes a missing gender for "Female"; the token check does neither.
enum class UserInfoRules { Login, TokenCheck };
/// All but the token. Nothing without an id and an address.
std::optional<UserInfo> ReadUserInfo(std::string_view answer, UserInfoRules rules);

struct History {
    /// Both kinds, by end time, and marked as uploaded.
    ExerciseRecords records;
    /// False when the brain-tracker list was missing, or broke off at a faulty entry.
    bool hasAllBrainTrackerRecords = true;
};

/// Nothing when the classic list is missing or has a faulty entry. Faults are logged.
std::optional<History> ReadHistory(std::string_view answer);

/// One text of a version check's `versionToUpdate`, whatever state the others are in. Empty when it is
/// unreadable.
std::string ReadVersionUpdate(std::string_view answer, std::string_view key);

}  // namespace account
